#ifndef TESTS_QUON_WIN32_WIN32TESTCHILD_H
#define TESTS_QUON_WIN32_WIN32TESTCHILD_H

#include <string>

#include "tests/support/TestFolder.h"

namespace quon_test {

// Runs the Windows-layer helper program with |arguments| (already inQuotes),
// copied into |folder| as "<name>.exe", with the Wine prefix reporting
// Windows |version| ("win98", "win2k", "winxp", "win2003", "vista", "win8";
// empty: the prefix's default) to programs of that name. Answers the
// child's exit code, or -1 when it could not run or did not end in time.
// |program| is the helper beside the tests that is copied.
int runChildAs(const testing_support::TestFolder& folder, const std::wstring& name,
               const std::wstring& version, const std::wstring& arguments,
               const std::wstring& program = L"quon_win32_test_child.exe");

// "\"<path>\"", for a command line.
std::wstring inQuotes(const std::wstring& path);

}  // namespace quon_test

#endif  // TESTS_QUON_WIN32_WIN32TESTCHILD_H
