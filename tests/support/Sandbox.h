#ifndef TESTS_SUPPORT_SANDBOX_H
#define TESTS_SUPPORT_SANDBOX_H

#include <string>

namespace testing_support {

// Under Wine: whether the home folder Wine works with (WINEHOMEDIR) and
// the shell's recycle bin (XDG_DATA_HOME) lie inside the build folder, as
// the harness sets them. Outside Wine always true. |why| gets the reason
// when not.
bool isSandboxed(std::string* why);

// Under Wine only: the host (Unix) path of a Windows path; empty when
// there is none.
std::string hostPath(const std::wstring& path);
bool isUnderWine();

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SANDBOX_H
