#include "tests/support/Sandbox.h"

#include <windows.h>

#include <cstdlib>

#include "tests/support/Owners.h"

namespace testing_support {

namespace {

using UnixNameFunction = char*(__cdecl*)(const wchar_t*);

// Looked up at run time because kernel32.dll exports this function only under Wine; HostPath tests
// the result for null before calling it.
UnixNameFunction unixNameFunction() {
  return reinterpret_cast<UnixNameFunction>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
}

std::wstring environmentText(const wchar_t* name) {
  wchar_t value[4096];
  const DWORD length = GetEnvironmentVariableW(name, value, 4096);
  // A value that does not fit makes the call return the size it needs, at least 4096, and then
  // counts as unset.
  return length > 0 && length < 4096 ? std::wstring(value, length) : std::wstring();
}

// The slash test keeps siblings out: for the folder /b/out, /b/out/home passes, while /b/out2/home
// has '2' at index 6 and fails. The folder itself is not inside either.
bool isInside(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.size() > folder.size() &&
         path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The build folder: the parent of the programs' bin folder.
std::string buildFolder() {
  wchar_t program[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH * 4);
  std::wstring path(program, length);
  path = path.substr(0, path.find_last_of(L'\\'));  // bin
  path = path.substr(0, path.find_last_of(L'\\'));
  return hostPath(path);
}

}  // namespace

bool isUnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::string hostPath(const std::wstring& path) {
  UnixNameFunction toUnix = unixNameFunction();
  if (toUnix == nullptr) return std::string();
  const TOwnedHeapMemory<char> name(toUnix(path.c_str()));
  return name ? std::string(name.get()) : std::string();
}

bool isSandboxed(std::string* why) {
  if (!isUnderWine()) return true;
  const std::string build = buildFolder();
  std::wstring home = environmentText(L"WINEHOMEDIR");
  if (home.compare(0, 4, L"\\??\\") == 0) home = home.substr(4);
  const std::string hostHome = home.empty() ? std::string() : hostPath(home);
  const std::wstring data = environmentText(L"XDG_DATA_HOME");
  const std::string hostData(data.begin(), data.end());
  if (!isInside(hostHome, build)) {
    *why = "WINEHOMEDIR (" + hostHome + ") is not inside the build folder " + build;
    return false;
  }
  if (!isInside(hostData, build)) {
    *why = "XDG_DATA_HOME (" + hostData + ") is not inside the build folder " + build;
    return false;
  }
  return true;
}

}  // namespace testing_support
