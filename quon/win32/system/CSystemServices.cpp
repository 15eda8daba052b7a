// The system object's facts about the machine, the user and the process,
// its folders and its file and path services.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <vector>

#include "quon/core/Check.h"
#include "quon/core/errors/CException.h"
#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/IPathes.h"
#include "quon/win32/registry/CRegistryValueStore.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/system/OSName.h"

namespace quon {
namespace win32 {

namespace {

// GetUserNameExW's NameSamCompatible: "DOMAIN\user".
constexpr int kNameSamCompatible = 2;

// The folder kinds' CSIDLs; a kind outside the table has none.
constexpr int kFolderKinds[] = {
    CSIDL_PERSONAL, CSIDL_MYMUSIC,         CSIDL_MYVIDEO,      CSIDL_MYPICTURES, CSIDL_PERSONAL,
    CSIDL_STARTUP,  CSIDL_COMMON_PICTURES, CSIDL_COMMON_VIDEO, CSIDL_PROFILE,
};

bool endsWithSeparator(const String& path) { return path->endsWith(L"\\") || path->endsWith(L"/"); }

// A Windows call that fills |buffer| and answers the length it wrote, or
// the size it needs (with the terminator) when the buffer is too small,
// or 0 on failure; the buffer doubles from |size| until the text fits.
// Raises the Win32 error on failure. Mend: the fixed 520 units of the
// plain steps would read the unfilled buffer of a longer folder as its name.
template <class Call>
String grownText(DWORD size, Call call) {
  std::vector<wchar_t> buffer;
  for (;;) {
    buffer.resize(size);
    DWORD length = call(buffer.data(), size);
    if (length == 0) throwLastWin32Error();
    if (length < size) return String::copyWideChars(buffer.data(), static_cast<int>(length));
    size = length > size * 2 ? length : size * 2;
  }
}

}  // namespace

std::uint32_t CSystem::getProcessId() { return GetCurrentProcessId(); }

String CSystem::getOSName() { return composeOSName(readOSNameRecords()); }

// The plain query supplies the version numbers and the extended one adds the service pack. Each
// fills its fields only on success, so a failed query leaves zeros; with platformId at 0, isNT is
// then false.
OSVersionInfo CSystem::getOSVersion() {
  OSVersionInfo info;
  OSVERSIONINFOW plain = {};
  // Windows reads this size to learn which structure it was given, so it must be set before the
  // call.
  plain.dwOSVersionInfoSize = sizeof plain;
  if (GetVersionExW(&plain)) {
    info.majorVersion = plain.dwMajorVersion;
    info.minorVersion = plain.dwMinorVersion;
    info.buildNumber = plain.dwBuildNumber;
    info.platformId = plain.dwPlatformId;
  }
  info.name = getOSName();
  info.isNT = info.platformId == VER_PLATFORM_WIN32_NT;
  OSVERSIONINFOEXW extended = {};
  extended.dwOSVersionInfoSize = sizeof extended;
  // The same function accepts the longer structure through a cast; the size field set above tells
  // the two apart.
  if (GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&extended))) {
    info.servicePackMajor = extended.wServicePackMajor;
    info.servicePackMinor = extended.wServicePackMinor;
  }
  return info;
}

// The virtual figures describe this process's address space, not the page file. The structure
// starts zeroed and the call's result is not examined, so the fields of status are overwritten in
// either case.
void CSystem::getMemoryStatus(MemoryStatus& status) {
  MEMORYSTATUSEX memory = {};
  memory.dwLength = sizeof memory;
  GlobalMemoryStatusEx(&memory);
  status.totalVirtual = memory.ullTotalVirtual;
  status.availableVirtual = memory.ullAvailVirtual;
  status.totalPhysical = memory.ullTotalPhys;
  status.availablePhysical = memory.ullAvailPhys;
}

int CSystem::getProcessorCount() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return static_cast<int>(info.dwNumberOfProcessors);
}

bool CSystem::isTouchInputReady() { return isTouchInputReadyFor(GetSystemMetrics(SM_DIGITIZER)); }

String CSystem::getUserName() {
  if (userNameFunction_) {
    ULONG size = 0;
    if (userNameFunction_(kNameSamCompatible, nullptr, &size)) {
      size = 1000;
    } else if (GetLastError() != ERROR_MORE_DATA) {
      throwLastWin32Error();
    }
    std::vector<wchar_t> buffer(size + 11, 0);
    ULONG length = size + 10;
    if (!userNameFunction_(kNameSamCompatible, buffer.data(), &length)) throwLastWin32Error();
    return String::copyWide(buffer.data());
  }
  DWORD size = 0;
  if (!GetUserNameA(nullptr, &size) && GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
    throwLastWin32Error();
  }
  std::vector<char> buffer(size + 11, 0);
  DWORD length = size + 10;
  if (!GetUserNameA(buffer.data(), &length)) throwLastWin32Error();
  return String::copyLatin1(buffer.data());
}

void CSystem::openURI(const IURI* uri) {
  QUON_DCHECK(uri);
  ShellExecuteW(nullptr, L"open",
                internal::WideText(uriToPath(uri, UriPathFallback::kUriText)).get(), nullptr,
                nullptr, SW_SHOWNORMAL);
}

P<IURI> CSystem::getAssociatedProgram(const IURI* uri) {
  QUON_DCHECK(uri);
  wchar_t program[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  HRESULT result =
      AssocQueryStringW(ASSOCF_INIT_DEFAULTTOSTAR, ASSOCSTR_EXECUTABLE,
                        internal::WideText(uriToPath(uri, UriPathFallback::kEmptyString)).get(),
                        L"open", program, &length);
  if (FAILED(result)) return P<IURI>();
  return pathes_->pathToURI(String::copyWide(program));
}

P<IURI> CSystem::getModuleURI() { return moduleURI_; }

// The path is taken by value because a separator may be appended: "C:\Windows" becomes
// "C:\Windows\", while "C:\" stays as it is.
P<IURI> CSystem::folderURI(String path) {
  if (!endsWithSeparator(path)) path += L"\\";
  return pathToURI(path);
}

P<IURI> CSystem::getAbsolutePath() {
  // Both calls answer the size they need when the buffer is too small and
  // leave it unfilled: the text is read only once it fits.
  String current = grownText(
      520, [](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
  const internal::WideText wideCurrent(current);
  String full = grownText(520, [&wideCurrent](wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(wideCurrent.get(), size, buffer, nullptr);
  });
  return folderURI(full);
}

P<IURI> CSystem::getWindowsFolder() {
  return folderURI(grownText(
      520, [](wchar_t* buffer, DWORD size) { return GetWindowsDirectoryW(buffer, size); }));
}

// The loop stops once the answer leaves room to spare. A 250-character path answers 251 for size
// 200, so size becomes 400 and the next answer, 250, ends it. A failure answers 0, which also ends
// the loop, and the empty path then gets no separator.
P<IURI> CSystem::getTempFolder() {
  std::vector<wchar_t> buffer;
  DWORD length = 0;
  for (DWORD size = 200;; size *= 2) {
    buffer.resize(size + 2);
    length = GetTempPathW(size, buffer.data());
    if (length + 1 < size) break;
  }
  String path = String::copyWideChars(buffer.data(), static_cast<int>(length));
  if (length > 0 && !endsWithSeparator(path)) path += L"/";
  return pathToURI(path);
}

String CSystem::lookUpShellFolder(const String& name) {
  try {
    CRegistryValueStore store(HKEY_CURRENT_USER, shellFoldersKey_, CRegistryValueStore::kRead);
    return store.getString(name, String(), nullptr);
  } catch (const CException&) {
    return String();
  }
}

P<IURI> CSystem::getFirstFixedDrive() {
  const DWORD drives = GetLogicalDrives();
  // Bit 0 stands for A: and bit 1 for B:, the traditional floppy letters, so the search starts at
  // C:. A mask of 0x1C has bits 2, 3 and 4 set and tries C:, D: and E: in that order.
  for (int bit = 2; bit < 32; ++bit) {
    if (!(drives & (1u << bit))) continue;
    const char root[] = {static_cast<char>('A' + bit), ':', '\\', 0};
    if (GetDriveTypeA(root) == DRIVE_FIXED) return pathToURI(String::copyLatin1(root));
  }
  return P<IURI>();
}

// The shell's answer comes first, then two registry values. The second is read only if the first
// gave a null string. If no path results, NT systems get null and others the first fixed drive.
P<IURI> CSystem::getLocalAppDataFolder() {
  if (P<IURI> folder = getSpecialFolderPath(CSIDL_LOCAL_APPDATA)) return folder;
  String path = lookUpShellFolder(String(L"Local AppData"));
  if (path->isNull()) path = lookUpShellFolder(String(L"AppData"));
  if (path->isEmpty()) return isWinNT() ? P<IURI>() : getFirstFixedDrive();
  return folderURI(path);
}

P<IURI> CSystem::getDesktopFolder() {
  if (P<IURI> folder = getSpecialFolderPath(CSIDL_DESKTOPDIRECTORY)) return folder;
  String path = lookUpShellFolder(String(L"Desktop"));
  return path->isNull() ? P<IURI>() : folderURI(path);
}

// Falls back step by step: the kind's own folder, the documents folder, the "Personal" registry
// value, then null on NT or the first fixed drive elsewhere.
P<IURI> CSystem::getDocumentsFolder(int kind) {
  // The cast turns a negative kind into a huge index, -1 into 4294967295, so the single upper
  // bound rejects both ends.
  const unsigned index = static_cast<unsigned>(kind);
  const bool known = index < sizeof kFolderKinds / sizeof kFolderKinds[0];
  if (known) {
    if (P<IURI> folder = getSpecialFolderPath(kFolderKinds[index])) return folder;
  }
  // Kinds 0 and 4 map to CSIDL_PERSONAL in the table and have just been tried.
  if (kind != 0 && kind != 4) {
    if (P<IURI> folder = getSpecialFolderPath(CSIDL_PERSONAL)) return folder;
  }
  String path = lookUpShellFolder(String(L"Personal"));
  if (!path->isNull()) {
    if (P<IURI> folder = folderURI(path)) return folder;
  }
  return isWinNT() ? P<IURI>() : getFirstFixedDrive();
}

// Uses the same table and second try as getDocumentsFolder, but has no registry or drive fallback.
P<IURI> CSystem::getSpecialFolderShellURI(int kind) {
  const unsigned index = static_cast<unsigned>(kind);
  if (index < sizeof kFolderKinds / sizeof kFolderKinds[0]) {
    if (P<IURI> folder = getSpecialFolderURI(kFolderKinds[index])) return folder;
  }
  return kind != 0 && kind != 4 ? getSpecialFolderURI(CSIDL_PERSONAL) : P<IURI>();
}

String CSystem::getLineSeparator() { return lineSeparator_; }

bool CSystem::exists(const IURI* uri) {
  QUON_DCHECK(uri);
  return pathes_->exists(uri);
}

bool CSystem::folderExists(const IURI* uri) {
  QUON_DCHECK(uri);
  String path = uriToPath(uri, UriPathFallback::kEmptyString);
  // Mend: the empty path of a URI without one would become "\.", the root
  // of the current drive, which the plain steps would report as a folder.
  if (path->isNull() || path->isEmpty()) return false;
  if (!path->startsWith(L"\\\\?\\", 0)) {
    if (!endsWithSeparator(path)) path += L"\\";
    path += L".";
  } else if (path->endsWith(L"\\") && !path->endsWith(L":\\")) {
    path = path.substring(0, path->getLength() - 1);
  }
  const DWORD attributes = GetFileAttributesW(internal::WideText(path).get());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::int64_t CSystem::getFileSize(const IURI* uri) {
  QUON_DCHECK(uri);
  String path = uriToPath(uri, UriPathFallback::kEmptyString);
  // Mend: FindFirstFileW would expand "*" and "?" and report the size of
  // another file; such a name names none.
  String name = withoutLongPathPrefix(path);
  if (path->isEmpty() || name->find(L'*', 0).index >= 0 || name->find(L'?', 0).index >= 0) {
    throw CFileNotFoundError(uri);
  }
  WIN32_FIND_DATAW found;
  const internal::ScopedFindHandle search(FindFirstFileW(internal::WideText(path).get(), &found));
  if (!search.isValid()) throw CFileNotFoundError(uri);
  return (static_cast<std::int64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
}

String CSystem::uriToPath(const IURI* uri, UriPathFallback fallback) {
  QUON_DCHECK(uri);
  return pathes_->uriToPath(uri, fallback);
}

P<IURI> CSystem::pathToURI(const String& path) { return pathes_->pathToURI(path); }

}  // namespace win32
}  // namespace quon
