#include "quon/win32/internal/TryUriToWin32Path.h"

#include <gtest/gtest.h>

#include <string>

#include "quon/core/P.h"
#include "quon/win32/path/CPathes.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"
#include "tests/support/URIs.h"

namespace quon {
namespace win32 {
namespace internal {
namespace {

using testing_support::CaseLabel;
using testing_support::wide;

TEST(TryUriToWin32PathTest, AnswersNullWhereTheConversionRaises) {
  struct Case {
    const char* name;
    const wchar_t* uri;
    bool null;
    std::wstring path;
  };
  const Case cases[] = {
      {"drive path", L"file:///C:/dir/a.txt", false, L"C:\\dir\\a.txt"},
      {"share path", L"file://server/share/x", false, L"\\\\server\\share\\x"},
      {"another scheme", L"http://host/x", false, L""},
      {"a zero in the path", L"file:///C:/a%00b.txt", true, L""},
  };
  P<CPathes> pathes = P<CPathes>::adopt(new CPathes);
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    const P<IURI> uri = testing_support::uriOf(c.uri);
    const String path = tryUriToWin32Path(*pathes, uri.get());
    EXPECT_EQ(path->isNull(), c.null);
    EXPECT_EQ(wide(path), c.path);
  }
}

}  // namespace
}  // namespace internal
}  // namespace win32
}  // namespace quon
