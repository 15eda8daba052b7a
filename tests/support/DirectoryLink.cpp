#include "tests/support/DirectoryLink.h"

#include <windows.h>

#include <functional>

#include "tests/support/Files.h"
#include "tests/support/Owners.h"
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
  // Owned only to be closed: the process is never waited for.
  const OwnedHandle thread(process.hThread);
  const OwnedHandle child(process.hProcess);
  for (int waited = 0; waited < 10000; waited += 10) {
    if (done()) return true;
    Sleep(10);
  }
  return done();
}

// ln without -f fails on a link that is there already: nothing of another
// is taken over.
bool makeHostLink(const std::string& target, const std::string& link,
                  const std::function<bool()>& done) {
  return runHostShellUntil(L"/bin/ln -s " + quoted(target) + L" " + quoted(link), done);
}

// rm without -r removes a symbolic link and never what it points to.
bool removeHostLink(const std::string& link, const std::function<bool()>& done) {
  return runHostShellUntil(L"/bin/rm -f " + quoted(link), done);
}

// The host path of the Wine prefix (WINECONFIGDIR: "\??\" and a Windows
// path); empty when there is none.
std::string hostPrefix() {
  wchar_t value[MAX_PATH * 4];
  const DWORD length = GetEnvironmentVariableW(L"WINECONFIGDIR", value, MAX_PATH * 4);
  if (length == 0 || length >= MAX_PATH * 4) return std::string();
  std::wstring path(value, length);
  if (path.compare(0, 4, L"\\??\\") == 0) path = path.substr(4);
  return hostPath(path);
}

bool isLink(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The host path of |path|'s folder joined with its last name: the link
// itself does not resolve through Wine before it exists.
std::string hostPathOfNew(const std::wstring& path) {
  const size_t slash = path.find_last_of(L'\\');
  const std::string folder = hostPath(path.substr(0, slash));
  const std::wstring name = path.substr(slash + 1);
  return folder.empty() ? std::string() : folder + "/" + std::string(name.begin(), name.end());
}

}  // namespace

bool makeDirectoryLink(const std::wstring& link, const std::wstring& target) {
  if (!isUnderWine()) {
    return CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) &&
           isLink(link);
  }
  const std::string hostLink = hostPathOfNew(link);
  const std::string hostTarget = hostPath(target);
  if (hostLink.empty() || hostTarget.empty()) return false;
  return makeHostLink(hostTarget, hostLink, [&] { return isLink(link); });
}

bool removeDirectoryLink(const std::wstring& link) {
  if (!isLink(link)) return false;
  if (!isUnderWine()) return RemoveDirectoryW(link.c_str()) != 0;
  const std::string hostLink = hostPathOfNew(link);
  if (hostLink.empty()) return false;
  return removeHostLink(hostLink, [&] { return !isLink(link); });
}

ScopedDriveLetter::ScopedDriveLetter(const std::wstring& folder) {
  const DWORD taken = GetLogicalDrives();
  for (wchar_t letter = L'D'; letter <= L'P' && drive_.empty(); ++letter) {
    if ((taken & (1u << (letter - L'A'))) == 0 && map(letter, folder)) {
      drive_ = std::wstring(1, letter) + L":";
    }
  }
}

ScopedDriveLetter::~ScopedDriveLetter() { unmap(); }

bool ScopedDriveLetter::map(wchar_t letter, const std::wstring& folder) {
  const std::wstring drive = std::wstring(1, letter) + L":";
  const std::wstring root = drive + L"\\";
  if (!isUnderWine()) return DefineDosDeviceW(0, drive.c_str(), folder.c_str()) && isFolder(root);
  const std::string prefix = hostPrefix();
  const std::string target = hostPath(folder);
  if (prefix.empty() || target.empty()) return false;
  const std::string link = prefix + "/dosdevices/" + static_cast<char>(letter - L'A' + 'a') + ":";
  if (!makeHostLink(target, link, [&] { return isFolder(root); })) return false;
  hostLink_ = link;
  return true;
}

void ScopedDriveLetter::unmap() {
  if (drive_.empty()) return;
  const std::wstring root = drive_ + L"\\";
  if (!isUnderWine()) {
    DefineDosDeviceW(DDD_REMOVE_DEFINITION, drive_.c_str(), nullptr);
    return;
  }
  removeHostLink(hostLink_, [&] { return !isFolder(root); });
}

}  // namespace testing_support
