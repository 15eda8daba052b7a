/*
 * Checks how systemUriToWin32Path joins a URI's scheme, host and path into a Windows path, and
 * what it gives for a URI of another scheme.
 */
#include <gtest/gtest.h>

#include <string>

#include "quon/core/SystemUriPath.h"
#include "quon/text/IString.h"
#include "tests/quon/core/errors/CTestURI.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::CTestURI;
using testing_support::wide;

// A host turns into a leading \\host, slashes turn into backslashes, and the slash before a drive
// letter is dropped: /C:/a/b.txt becomes C:\a\b.txt. A URI with no scheme is converted like a file
// path.
TEST(SystemUriPathTest, Conversions) {
  struct Case {
    const char* name;
    const wchar_t *scheme, *host, *path, *text;
    UriPathFallback fallback;
    const wchar_t* expected;
  } cases[] = {
      {"empty URI", nullptr, nullptr, nullptr, L"", UriPathFallback::kUriText, L""},
      {"drive path", L"file", L"", L"/C:/a/b.txt", L"", UriPathFallback::kEmptyString,
       L"C:\\a\\b.txt"},
      {"scheme ignores case", L"File", nullptr, L"/C:/", L"", UriPathFallback::kEmptyString,
       L"C:\\"},
      {"host becomes a share", L"file", L"srv", L"/share/d/", L"", UriPathFallback::kEmptyString,
       L"\\\\srv\\share\\d\\"},
      {"no scheme, relative path", nullptr, nullptr, L"dir/x", L"dir/x",
       UriPathFallback::kEmptyString, L"dir\\x"},
      {"file URI without a path", L"file", L"srv", nullptr, L"", UriPathFallback::kEmptyString,
       L"\\\\srv\\"},
      {"other scheme, text fallback", L"http", L"h", L"/x", L"http://h/x",
       UriPathFallback::kUriText, L"http://h/x"},
      {"other scheme, no fallback", L"http", L"h", L"/x", L"http://h/x",
       UriPathFallback::kEmptyString, L""},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    P<CTestURI> uri = CTestURI::create(c.scheme, c.host, c.path, c.text);
    String path = systemUriToWin32Path(uri.get(), c.fallback);
    // Even an empty result is a real string, never the null string.
    EXPECT_FALSE(path->isNull());
    EXPECT_EQ(std::wstring(c.expected), wide(path));
  }
}

}  // namespace
}  // namespace quon
