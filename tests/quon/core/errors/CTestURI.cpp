/*
 * Builds and copies the fixed-part URI and answers the questions that depend on its parts.
 */
#include "tests/quon/core/errors/CTestURI.h"

#include "quon/text/IString.h"

namespace testing_support {

CTestURI::CTestURI(const wchar_t* scheme, const wchar_t* host, const wchar_t* path,
                   const wchar_t* text)
    : scheme_(scheme), host_(host), path_(path), text_(text) {}

quon::P<CTestURI> CTestURI::create(const wchar_t* scheme, const wchar_t* host, const wchar_t* path,
                                   const wchar_t* text) {
  return quon::P<CTestURI>::adopt(new CTestURI(scheme, host, path, text));
}

// The text plays no part here, so a URI can count as empty although toString returns something.
bool CTestURI::isEmpty() const { return !hasScheme() && !hasHost() && path_->isEmpty(); }

bool CTestURI::isScheme(const quon::String& name) const {
  // Testing hasScheme first means that an absent scheme matches no name, not even a null one.
  return hasScheme() && scheme_->equalsIgnoreCase(name.get(), 0, -1);
}

quon::P<quon::IURI> CTestURI::clone() const {
  return quon::P<quon::IURI>::adopt(new CTestURI(*this));
}

}  // namespace testing_support
