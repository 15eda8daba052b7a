#ifndef TESTS_QUON_CORE_STREAM_TESTURI_H
#define TESTS_QUON_CORE_STREAM_TESTURI_H

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/text/IURI.h"
#include "quon/text/String.h"

namespace quon_test {

using quon::IURI;
using quon::P;
using quon::String;
using quon::IEnum;

// A "file" URI over a fixed path, for the stream tests: only what the
// errors and the streams read of a URI answers; every other operation gives
// nothing.
class CTestURI : public quon::CObject, public virtual IURI {
 public:
  explicit CTestURI(const String& path) : path_(path) {}
  static P<IURI> make(const wchar_t* path) { return P<IURI>::adopt(new CTestURI(String(path))); }

  bool isEmpty() const override { return false; }
  bool isRelative() const override { return false; }
  bool isHierarchical() const override { return false; }
  bool isFolderPath() const override { return false; }
  bool isWithin(const IURI*) const override { return false; }
  bool hasScheme() const override { return true; }
  bool isScheme(const String&) const override { return true; }
  String getScheme() const override { return String("file"); }
  String getSchemeSpecificPart() const override { return String(); }
  String getRawSchemeSpecificPart() const override { return String(); }
  bool hasAuthority() const override { return false; }
  String getAuthority() const override { return String(); }
  String getRawAuthority() const override { return String(); }
  bool hasUserInfo() const override { return false; }
  String getUserInfo() const override { return String(); }
  String getRawUserInfo() const override { return String(); }
  bool hasHost() const override { return false; }
  String getHost() const override { return String(); }
  bool hasPort() const override { return false; }
  String getPortText() const override { return String(); }
  int getPort() const override { return -1; }
  bool hasPath() const override { return true; }
  String getPath() const override { return path_; }
  String getRawPath() const override { return path_; }
  bool hasFileName() const override { return false; }
  String getFileName() const override { return String(); }
  String getRawFileName() const override { return String(); }
  bool hasName() const override { return false; }
  String getName() const override { return String(); }
  String getRawName() const override { return String(); }
  bool isExtension(const String&) const override { return false; }
  bool hasExtension() const override { return false; }
  String getExtension() const override { return String(); }
  String getRawExtension() const override { return String(); }
  bool hasParentPath() const override { return false; }
  String getParentPath() const override { return String(); }
  String getRawParentPath() const override { return String(); }
  P<IURI> getParent() const override { return nullptr; }
  P<IURI> getFolder() const override { return nullptr; }
  bool hasQuery() const override { return false; }
  String getQuery() const override { return String(); }
  String getRawQuery() const override { return String(); }
  P<IEnum> getQueryNames() const override { return nullptr; }
  String getQueryValue(const String&) const override { return String(); }
  bool hasFragment() const override { return false; }
  String getFragment() const override { return String(); }
  String getRawFragment() const override { return String(); }
  bool isRootPath() const override { return false; }
  bool isInRoot() const override { return false; }
  void resolve(const IURI*) override {  }
  void relativize(const IURI*) override {  }
  P<IURI> clone() const override { return P<IURI>::adopt(new CTestURI(path_)); }
  String toASCIIString() const override { return String(); }
  String toFileURL() const override { return String(); }

 private:
  String path_;
};

}  // namespace quon_test

#endif  // TESTS_QUON_CORE_STREAM_TESTURI_H
