#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/text/String.h"
#include "quon/win32/Win32Error.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"
#include "tests/support/URIs.h"

namespace {

using quon::CError;
using quon::P;
using quon::String;
using quon::win32::getSystemErrorText;
using quon::win32::throwLastWin32Error;
using quon::win32::throwWin32Error;
using testing_support::wide;

// Offers the URI it carries through the alternatives of the probing cast,
// not through its own type.
class CURIHolder : public quon::CObject {
 public:
  explicit CURIHolder(quon::IURI* uri) : node_{uri, nullptr} {}
  bool queryCast(const std::type_info&, quon::IBase**, quon::CastNode** alternatives) override {
    *alternatives = &node_;
    // The result pointer is left alone and only the alternatives are set, so a caller that looks
    // at the direct result alone will not find the URI.
    return true;
  }

 private:
  quon::CastNode node_;
};

TEST(Win32ErrorTest, FileAndPathNotFoundRaiseTheFileErrorNamingTheURIOfTheObject) {
  P<quon::IURI> uri = testing_support::uriOf(L"file:///C:/dir/x.txt");
  P<CURIHolder> holder = P<CURIHolder>::adopt(new CURIHolder(uri.get()));
  P<quon::CObject> plain = P<quon::CObject>::adopt(new quon::CObject);
  struct Case {
    const char* name;
    unsigned code;
    quon::IBase* object;
    bool named;
  };
  const Case cases[] = {
      {"2, a URI", 2, uri.get(), true},
      {"3, a URI through the cast's alternatives", 3, holder.get(), true},
      {"3, no URI", 3, plain.get(), false},
      {"2, no object", 2, nullptr, false},
  };
  for (const Case& c : cases) {
    try {
      throwWin32Error(c.code, String("unused %ERRORDESC%"), c.object);
    } catch (const quon::CFileNotFoundError& error) {
      EXPECT_EQ(!error.getURI().isNull(), c.named) << c.name;
      const std::wstring expected =
          c.named ? L"The file 'C:\\dir\\x.txt' was not found." : L"The file was not found.";
      EXPECT_EQ(wide(error.getDescription()), expected) << c.name;
      continue;
    } catch (...) {
    }
    ADD_FAILURE() << c.name << ": no file error";
  }
}

TEST(Win32ErrorTest, OtherCodesRaiseCErrorWithTheSystemText) {
  const std::wstring accessDenied = wide(getSystemErrorText(5));
  ASSERT_FALSE(accessDenied.empty());
  struct Case {
    const char* name;
    unsigned code;
    String text;
    std::wstring description;
  };
  const Case cases[] = {
      {"null text", 5, String(), accessDenied},
      {"every placeholder", 5, String("a (%ERRORDESC%) b %ERRORDESC%"),
       L"a (" + accessDenied + L") b " + accessDenied},
      {"code without text", 0x12345678, String("x (%ERRORDESC%)"), L"x ()"},
  };
  for (const Case& c : cases) {
    try {
      throwWin32Error(c.code, c.text, nullptr);
    } catch (const CError& error) {
      EXPECT_EQ(wide(error.getDescription()), c.description) << c.name;
      EXPECT_EQ(wide(error.getName()), L"Error") << c.name << ": the default name";
      continue;
    }
    ADD_FAILURE() << c.name << ": nothing raised";
  }
}

TEST(Win32ErrorTest, LastErrorRaisesTheErrorOfTheCallingThreadsCode) {
  P<quon::IURI> uri = testing_support::uriOf(L"file:///C:/dir/x.txt");
  const std::wstring accessDenied = wide(getSystemErrorText(5));
  ASSERT_FALSE(accessDenied.empty());
  struct Case {
    const char* name;
    DWORD code;
    const quon::IBase* object;
    bool notFound;
    std::wstring description;
  };
  const Case cases[] = {
      {"access denied", ERROR_ACCESS_DENIED, nullptr, false, accessDenied},
      {"access denied, the object unused", ERROR_ACCESS_DENIED, uri.get(), false, accessDenied},
      {"file not found, a URI", ERROR_FILE_NOT_FOUND, uri.get(), true,
       L"The file 'C:\\dir\\x.txt' was not found."},
      {"path not found, no object", ERROR_PATH_NOT_FOUND, nullptr, true,
       L"The file was not found."},
  };
  for (const Case& c : cases) {
    testing_support::CaseLabel label(c.name);
    bool notFound = false;
    std::wstring description;
    try {
      SetLastError(c.code);
      throwLastWin32Error(c.object);
    } catch (const quon::CFileNotFoundError& error) {
      notFound = true;
      description = wide(error.getDescription());
    } catch (const CError& error) {
      description = wide(error.getDescription());
    }
    EXPECT_EQ(notFound, c.notFound);
    EXPECT_EQ(description, c.description);
  }
}

TEST(Win32ErrorTest, SystemTextLosesItsLineBreakAndKeepsItsInserts) {
  const std::wstring accessDenied = wide(getSystemErrorText(5));
  ASSERT_FALSE(accessDenied.empty());
  EXPECT_NE(accessDenied.back(), L'\n');
  EXPECT_NE(accessDenied.back(), L'\r');
  // "%1 is not a valid Win32 application.": its insert stays as written.
  EXPECT_NE(wide(getSystemErrorText(193)).find(L"%1"), std::wstring::npos);
  EXPECT_EQ(wide(getSystemErrorText(0x12345678)), L"");
}

}  // namespace
