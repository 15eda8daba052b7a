#include <windows.h>

#include <memory>

#include "tests/quon/win32/Win32TestChild.h"
#include "tests/support/Files.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"
#include "tests/support/Registry.h"

namespace testing_support {

int runChildAs(const testing_support::TestFolder& folder, const std::wstring& name,
               const std::wstring& version, const std::wstring& arguments,
               const std::wstring& helper) {
  std::wstring program = folder / (name + L".exe");
  if (!CopyFileW((programFolder() + helper).c_str(), program.c_str(), FALSE)) {
    return -1;
  }
  // Wine reads the key when the program starts.
  std::unique_ptr<testing_support::ScopedRegistryKey> key;
  if (!version.empty()) {
    key = std::make_unique<testing_support::ScopedRegistryKey>(
        HKEY_CURRENT_USER, L"Software\\Wine\\AppDefaults\\" + name + L".exe");
    if (!key->setString(L"Version", version)) return -1;
  }
  int code = -1;
  {
    ChildProcess child(program, arguments);
    if (child.started() && child.waitForExit(60000)) code = static_cast<int>(child.exitCode());
  }
  DeleteFileW(program.c_str());
  return code;
}

std::wstring inQuotes(const std::wstring& path) { return L"\"" + path + L"\""; }

}  // namespace testing_support
