/*
 * Supplies an IURI whose answers come from four strings set at construction, so that a test can
 * pair any parts with any text. Nothing is parsed or checked: the text is not built from the
 * parts, and the two may disagree. Queries on scheme, host and path read the stored strings, while
 * those on other parts return false, a null text, a null pointer or -1. Objects are made through
 * create or clone, which hand over the only reference.
 */
#ifndef TESTS_QUON_CORE_ERRORS_CTESTURI_H
#define TESTS_QUON_CORE_ERRORS_CTESTURI_H

#include "quon/core/CObject.h"
#include "quon/core/containers/IEnum.h"
#include "quon/text/uri/IURI.h"

namespace testing_support {

// A URI of fixed parts for the errors' tests: its scheme, host, decoded
// path and text are given; everything else reads as absent.
class CTestURI : public quon::CObject, public virtual quon::IURI {
 public:
  // Null texts are absent parts.
  CTestURI(const wchar_t* scheme, const wchar_t* host, const wchar_t* path, const wchar_t* text);
  // A copy is a new object with one owner.
  CTestURI(const CTestURI& other)
      : IBase(),
        IURI(),
        CObject(),
        scheme_(other.scheme_),
        host_(other.host_),
        path_(other.path_),
        text_(other.text_) {}
  static quon::P<CTestURI> create(const wchar_t* scheme, const wchar_t* host, const wchar_t* path,
                                  const wchar_t* text);

  // Returned as given; a test that wants the text to match the parts has to pass matching values.
  quon::String toString() const override { return text_; }

  bool isEmpty() const override;
  bool isRelative() const override { return !hasScheme(); }
  bool isHierarchical() const override { return true; }
  bool isFolderPath() const override { return false; }
  // False for every argument, even for this URI itself.
  bool isWithin(const IURI*) const override { return false; }
  // Presence is decided by null, not by length: an empty scheme L"" counts as present and makes
  // the URI absolute.
  bool hasScheme() const override { return !scheme_->isNull(); }
  bool isScheme(const quon::String& name) const override;
  quon::String getScheme() const override { return scheme_; }
  quon::String getSchemeSpecificPart() const override { return {}; }
  quon::String getRawSchemeSpecificPart() const override { return {}; }
  bool hasAuthority() const override { return hasHost(); }
  // With no user info or port, the authority is the host alone, and it is null when the host is.
  quon::String getAuthority() const override { return host_; }
  quon::String getRawAuthority() const override { return host_; }
  bool hasUserInfo() const override { return false; }
  quon::String getUserInfo() const override { return {}; }
  quon::String getRawUserInfo() const override { return {}; }
  bool hasHost() const override { return !host_->isNull(); }
  quon::String getHost() const override { return host_; }
  bool hasPort() const override { return false; }
  quon::String getPortText() const override { return {}; }
  int getPort() const override { return -1; }
  bool hasPath() const override { return !path_->isNull(); }
  quon::String getPath() const override { return path_; }
  // The raw path is the decoded one without any escaping: "a b" reads as "a b" from both methods.
  quon::String getRawPath() const override { return path_; }
  // Does not look at the path, so even "/dir/x.txt" reports no file name, extension or parent.
  bool hasFileName() const override { return false; }
  quon::String getFileName() const override { return {}; }
  quon::String getRawFileName() const override { return {}; }
  bool hasName() const override { return false; }
  quon::String getName() const override { return {}; }
  quon::String getRawName() const override { return {}; }
  bool isExtension(const quon::String&) const override { return false; }
  bool hasExtension() const override { return false; }
  quon::String getExtension() const override { return {}; }
  quon::String getRawExtension() const override { return {}; }
  bool hasParentPath() const override { return false; }
  quon::String getParentPath() const override { return {}; }
  quon::String getRawParentPath() const override { return {}; }
  quon::P<IURI> getParent() const override { return nullptr; }
  quon::P<IURI> getFolder() const override { return nullptr; }
  bool hasQuery() const override { return false; }
  quon::String getQuery() const override { return {}; }
  quon::String getRawQuery() const override { return {}; }
  // A null pointer rather than an empty enumeration, so a caller has to check it before reading
  // names.
  quon::P<quon::IEnum> getQueryNames() const override { return nullptr; }
  quon::String getQueryValue(const quon::String&) const override { return {}; }
  bool hasFragment() const override { return false; }
  quon::String getFragment() const override { return {}; }
  quon::String getRawFragment() const override { return {}; }
  bool isRootPath() const override { return false; }
  bool isInRoot() const override { return false; }
  // Resolving and relativizing leave the object as it is, so its four strings keep their values
  // from construction on.
  void resolve(const IURI*) override {}
  void relativize(const IURI*) override {}
  quon::P<IURI> clone() const override;
  // The same text as toString, so characters outside ASCII are not escaped.
  quon::String toASCIIString() const override { return text_; }
  quon::String toFileURL() const override { return {}; }

 private:
  quon::String scheme_;
  quon::String host_;
  quon::String path_;
  quon::String text_;
};

}  // namespace testing_support

#endif  // TESTS_QUON_CORE_ERRORS_CTESTURI_H
