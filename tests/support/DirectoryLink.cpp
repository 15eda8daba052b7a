#include "tests/support/DirectoryLink.h"

#include <windows.h>

#include <functional>

#include "tests/support/Sandbox.h"

namespace testing_support {

namespace {

std::wstring quoted(const std::string& hostPath) {
  std::wstring result = L"'";
  for (char c : hostPath) {
    if (c == '\'') {
      result += L"'\\''";
    } else {
      result += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
  }
  return result + L"'";
}

// Runs |command| in the host's shell until |done| holds (10 s at most).
// Wine starts a host program without a process it could wait for (its
// exit code is not the program's), so the effect is polled instead.
bool runHostShellUntil(const std::wstring& command, const std::function<bool()>& done) {
  std::wstring line = L"/bin/sh -c \"" + command + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(L"Z:\\bin\\sh", &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (int waited = 0; waited < 10000; waited += 10) {
    if (done()) return true;
    Sleep(10);
  }
  return done();
}

bool isLink(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The host path of |path|'s folder joined with its last name: the link
// itself does not resolve through Wine before it exists.
std::string hostPathOfNew(const std::wstring& path) {
  const size_t slash = path.find_last_of(L'\\');
  const std::string folder = HostPath(path.substr(0, slash));
  const std::wstring name = path.substr(slash + 1);
  return folder.empty() ? std::string() : folder + "/" + std::string(name.begin(), name.end());
}

}  // namespace

bool MakeDirectoryLink(const std::wstring& link, const std::wstring& target) {
  if (!IsUnderWine()) {
    return CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) &&
           isLink(link);
  }
  const std::string hostLink = hostPathOfNew(link);
  const std::string hostTarget = HostPath(target);
  if (hostLink.empty() || hostTarget.empty()) return false;
  return runHostShellUntil(L"/bin/ln -s " + quoted(hostTarget) + L" " + quoted(hostLink),
                           [&] { return isLink(link); });
}

bool RemoveDirectoryLink(const std::wstring& link) {
  if (!isLink(link)) return false;
  if (!IsUnderWine()) return RemoveDirectoryW(link.c_str()) != 0;
  const std::string hostLink = hostPathOfNew(link);
  if (hostLink.empty()) return false;
  // rm without -r removes a symbolic link and never what it points to.
  return runHostShellUntil(L"/bin/rm -f " + quoted(hostLink), [&] { return !isLink(link); });
}

}  // namespace testing_support
