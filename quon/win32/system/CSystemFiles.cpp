// The system object's file operations: unique names, deletion (one item,
// recursive, through the shell), moves, copies and folder creation.

#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "quon/core/Check.h"
#include "quon/core/ErrorText.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CFileError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/localizer/Localize.h"
#include "quon/core/random/CMersenneTwisterRandomNumberGenerator.h"
#include "quon/core/random/RandomNumberGenerator.h"
#include "quon/core/stream/IInStream.h"
#include "quon/core/stream/IOutStream.h"
#include "quon/core/stream/IStreamManager.h"
#include "quon/core/stream/StreamManager.h"
#include "quon/text/format/CStringFormat.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/fileobject/IFileObject.h"
#include "quon/win32/filesystem/FileSystemManager.h"
#include "quon/win32/filesystem/IFileSystemManager.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/system/CSystem.h"
#include "quon/win32/system/ICopyProgressListener.h"
#include "quon/win32/system/internal/VolumeRoot.h"

namespace quon {
namespace win32 {

namespace {

constexpr int kUniqueNameAttempts = 10000;
constexpr int kCopyBlockSize = 65535;
constexpr DWORD kShellDeleteFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_NOERRORUI;

// "file" URIs and URIs without scheme name local items; the deletions
// answer false for every other URI.
bool isLocalItemURI(const IURI* uri) {
  return (uri->isScheme(String(L"file")) || !uri->hasScheme()) && !uri->isEmpty();
}

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool isDriveRoot(const std::wstring& path) {
  return path.size() == 3 && path[1] == L':' && isSeparator(path[2]);
}

// |path| without one final separator; a drive root keeps it.
std::wstring withoutFinalSeparator(std::wstring path) {
  if (!path.empty() && isSeparator(path.back()) && !isDriveRoot(path)) path.pop_back();
  return path;
}

// Windows names hold no "*" or "?", so such a path names no item. Mend:
// the shell would expand them and delete every item they match.
bool holdsWildcard(const std::wstring& path) {
  const size_t start = path.compare(0, 4, L"\\\\?\\") == 0 ? 4 : 0;
  return path.find_first_of(L"*?", start) != std::wstring::npos;
}

// The converter answers the empty string (or null) for a URI that names no
// Windows path, such as one of another scheme. Mend: a test for null alone
// would let such a URI reach the move or copy and fail as a refused one,
// not as a URI without a path.
bool hasNoPath(const String& path) { return path->isNull() || path->isEmpty(); }

bool isMissingCode(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

String keyedText(const char* key, const wchar_t* text,
                 std::initializer_list<Placeholder> placeholders) {
  return fillPlaceholders(localize(key, text), placeholders);
}

[[noreturn]] void raiseDeleteFailed(const std::wstring& path, const String& message) {
  throw CError(
      keyedText("quon.CSystem.DeleteFileFailed", L"Error deleting the file '%FILE%' (%MSG%).",
                {{L"%FILE%", internal::fromWide(path.data(), static_cast<int>(path.size()))},
                 {L"%MSG%", message}}),
      String());
}

[[noreturn]] void raiseDeleteFolderFailed(const std::wstring& path, const String& message) {
  throw CError(
      keyedText("quon.CSystem.DeleteFolderFailed", L"Error deleting the folder '%FOLDER%' (%MSG%).",
                {{L"%FOLDER%", internal::fromWide(path.data(), static_cast<int>(path.size()))},
                 {L"%MSG%", message}}),
      String());
}

// RemoveDirectoryW of |path|: false when it is missing, raises
// DeleteFolderFailed for any other failure.
bool removeFolder(const std::wstring& path) {
  if (RemoveDirectoryW(path.c_str())) return true;
  const DWORD error = GetLastError();
  if (isMissingCode(error)) return false;
  raiseDeleteFolderFailed(path, getSystemErrorText(error));
}

// DeleteFileW of |path|, whose attributes are |attributes| (or
// INVALID_FILE_ATTRIBUTES), with the read-only attribute cleared first and
// put back when the deletion fails. A recursive delete passes the
// attributes its search found, which saves two calls a file.
bool removeFile(const std::wstring& path, DWORD attributes) {
  const bool readOnly =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  if (readOnly) SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  if (DeleteFileW(path.c_str())) return true;
  const DWORD error = GetLastError();
  if (readOnly) SetFileAttributesW(path.c_str(), attributes);
  if (isMissingCode(error)) return false;
  raiseDeleteFailed(path, getSystemErrorText(error));
}

bool removeFile(const std::wstring& path) {
  return removeFile(path, GetFileAttributesW(path.c_str()));
}

// A link (reparse point) is removed itself; nothing behind it is touched.
bool removeLink(const std::wstring& path, DWORD attributes) {
  const std::wstring link = withoutFinalSeparator(path);
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? removeFolder(link)
                                                      : removeFile(link, attributes);
}

// Deletes the contents of |folder| (ending with "\") and then the folder.
// Mend: it never enters a reparse point; the plain walk would follow a
// junction or directory link inside into the folder it points to and
// delete that folder's contents. Links are
// removed after the folder's other entries, so that one that cannot be
// removed (Wine removes no link to a folder that is not empty) still
// leaves the folder's own contents deleted.
bool removeTree(const std::wstring& folder) {
  std::vector<std::pair<std::wstring, DWORD>> links;
  WIN32_FIND_DATAW entry;
  const internal::ScopedFindHandle search(FindFirstFileW((folder + L"*").c_str(), &entry));
  if (search.isValid()) {
    do {
      const std::wstring name = entry.cFileName;
      const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
      if (isFolder && (name == L"." || name == L"..")) continue;
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        links.emplace_back(folder + name, entry.dwFileAttributes);
      } else if (isFolder) {
        removeTree(folder + name + L"\\");
      } else {
        removeFile(folder + name, entry.dwFileAttributes);
      }
    } while (FindNextFileW(search.get(), &entry));
  }
  for (const auto& link : links) removeLink(link.first, link.second);
  return removeFolder(folder);
}

// "\" appended unless the path ends with a separator.
std::wstring asFolderPath(std::wstring path) {
  if (path.empty() || !isSeparator(path.back())) path += L'\\';
  return path;
}

// Mend: resolving by the RFC rules against a folder URI without a final
// "/" (file:///C:/work) would put the item beside the folder (C:\); the
// folder URI is taken as a folder.
P<IURI> nameInFolder(const IURI* folder, const String& name) {
  P<CURI> uri = CURI::create(String(), name, String(), String(), String(), String(), String());
  const CURI asFolder = CURI::asFolder(folder);
  uri->resolve(&asFolder);
  return uri;
}

String uniqueName(const wchar_t* pattern, const String& prefix, std::uint32_t number,
                  const String& suffix) {
  CStringFormat format(pattern);
  format << prefix;
  format.pushInt64(number, false);
  format << suffix;
  return format.getString();
}

// The forbidden characters of a copy's name become "_".
String portableFileName(const String& name) {
  std::wstring text = internal::WideText(name).toWString();
  for (wchar_t& c : text) {
    if (c == 0 || std::wcschr(L"<>:\"/\\|?*\t\n\r", c) != nullptr) c = L'_';
  }
  return internal::fromWide(text.data(), static_cast<int>(text.size()));
}

}  // namespace

P<IURI> CSystem::createUniqueFile(const IURI* folder, const String& prefix, const String& suffix) {
  QUON_DCHECK(folder);
  DWORD error = 0;
  for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
    P<IURI> uri = nameInFolder(
        folder, uniqueName(L"%s%08X%s", prefix, getRandomNumberGenerator()->nextUInt32(), suffix));
    const internal::ScopedHandle file(CreateFileW(
        internal::WideText(uriToPath(uri.get(), UriPathFallback::kEmptyString)).get(),
        GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.isValid()) return uri;
    error = GetLastError();
  }
  throwWin32Error(
      error,
      localize("quon.CSystem.CreateUniqueFileFailed", L"Error creating unique file name.") +
          L" %ERRORDESC%",
      nullptr);
}

P<IURI> CSystem::createUniqueFolder(const IURI* folder, const String& prefix,
                                    const String& suffix) {
  QUON_DCHECK(folder);
  DWORD error = 0;
  for (int attempt = 0; attempt < kUniqueNameAttempts; ++attempt) {
    P<IURI> uri = nameInFolder(
        folder, uniqueName(L"%s%08X%s/", prefix, getRandomNumberGenerator()->nextUInt32(), suffix));
    if (CreateDirectoryW(
            internal::WideText(uriToPath(uri.get(), UriPathFallback::kEmptyString)).get(),
            nullptr)) {
      return uri;
    }
    error = GetLastError();
  }
  throwWin32Error(
      error,
      localize("quon.CSystem.CreateUniqueFolderFailed", L"Error creating unique folder name.") +
          L" %ERRORDESC%",
      nullptr);
}

P<IURI> CSystem::createTempFile(const String& prefix, const String& suffix) {
  return createUniqueFile(getTempFolder().get(), prefix, suffix);
}

P<IURI> CSystem::createTempFolder(const String& prefix, const String& suffix) {
  return createUniqueFolder(getTempFolder().get(), prefix, suffix);
}

// Mend: a "file" URI without a path ("file:", "file:///") converts to the
// empty path, which the Windows calls would take as the current folder,
// and the recursive delete (with its "\" appended) as the root of the
// current drive. Such a URI names nothing, as the moves already hold.
std::wstring CSystem::deletionPath(const IURI* uri) {
  QUON_DCHECK(uri);
  return isLocalItemURI(uri)
             ? internal::WideText(uriToPath(uri, UriPathFallback::kEmptyString)).toWString()
             : std::wstring();
}

bool CSystem::deleteFile(const IURI* uri) {
  const std::wstring path = deletionPath(uri);
  return !path.empty() && removeFile(path);
}

bool CSystem::deleteFolder(const IURI* uri) {
  const std::wstring path = deletionPath(uri);
  return !path.empty() && removeFolder(path);
}

bool CSystem::deleteFolderRecursively(const IURI* uri) {
  const std::wstring path = deletionPath(uri);
  // Mend: the plain steps would delete everything on a volume whose root
  // the URI names ("\", "C:", "\\server\share\" and their "\\?\" forms).
  if (path.empty() || internal::isVolumeRoot(asFolderPath(path))) return false;
  // Mend: a URI that names a link removes the link, not what it points to.
  const DWORD attributes = GetFileAttributesW(withoutFinalSeparator(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return removeLink(path, attributes);
  }
  return removeTree(asFolderPath(path));
}

// Moves with overwrite keep the old destination aside under a free name in
// its own folder until the source has arrived. Mend: the plain steps delete
// it first, so a move that then fails (a folder to another volume, for
// one) loses the destination.
void CSystem::moveItem(const IURI* source, const IURI* destination, bool overwrite, ItemKind kind) {
  QUON_DCHECK(source && destination);
  const String sourcePath = uriToPath(source, UriPathFallback::kEmptyString);
  const String destinationPath = uriToPath(destination, UriPathFallback::kEmptyString);
  if (hasNoPath(sourcePath) || hasNoPath(destinationPath)) {
    throw CInvalidArgError(String(), String(), nullptr, nullptr);
  }
  const std::wstring s = internal::WideText(sourcePath).toWString();
  const std::wstring d = internal::WideText(destinationPath).toWString();
  auto raise = [&]() {
    const bool folder = kind == ItemKind::kFolder;
    throw CFileError(
        keyedText(folder ? "quon.CSystem.MoveFolderFailed" : "quon.CSystem.MoveFileFailed",
                  folder ? L"Error moving folder '%SRC%' to '%DEST%'."
                         : L"Error moving file '%SRC%' to '%DEST%'.",
                  {{L"%SRC%", source->toString()}, {L"%DEST%", destination->toString()}}),
        nullptr, CFileError::Text::kAsGiven);
  };
  if (MoveFileW(s.c_str(), d.c_str())) return;
  const DWORD error = GetLastError();
  if (!overwrite || (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)) raise();

  const std::wstring target = withoutFinalSeparator(d);
  // Mend: over an item of the other kind (a file over a folder, a folder
  // over a file) the plain steps would move the source in and then fail to
  // delete the set-aside item with the other kind's delete; such a move
  // fails before anything moves.
  const DWORD existing = GetFileAttributesW(target.c_str());
  const bool existingIsFolder =
      existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (existingIsFolder != (kind == ItemKind::kFolder)) raise();
  std::wstring aside;
  for (int attempt = 0;; ++attempt) {
    if (attempt == kUniqueNameAttempts) raise();
    aside = internal::WideText(
                uniqueName(L"%s.%08X%s",
                           internal::fromWide(target.data(), static_cast<int>(target.size())),
                           getRandomNumberGenerator()->nextUInt32(), String(L".old")))
                .toWString();
    if (MoveFileW(target.c_str(), aside.c_str())) break;
    const DWORD asideError = GetLastError();
    if (asideError != ERROR_FILE_EXISTS && asideError != ERROR_ALREADY_EXISTS) raise();
  }
  if (!MoveFileW(s.c_str(), d.c_str())) {
    MoveFileW(aside.c_str(), target.c_str());
    raise();
  }
  if (kind == ItemKind::kFolder) {
    const std::wstring folder = aside + L"\\";
    deleteFolderRecursively(
        pathToURI(internal::fromWide(folder.data(), static_cast<int>(folder.size()))).get());
  } else {
    deleteFile(pathToURI(internal::fromWide(aside.data(), static_cast<int>(aside.size()))).get());
  }
}

void CSystem::moveFile(const IURI* source, const IURI* destination, bool overwrite) {
  moveItem(source, destination, overwrite, ItemKind::kFile);
}

void CSystem::moveFolder(const IURI* source, const IURI* destination, bool overwrite) {
  moveItem(source, destination, overwrite, ItemKind::kFolder);
}

void CSystem::copyFile(const IURI* source, const IURI* destination, bool overwrite) {
  QUON_DCHECK(source && destination);
  const String s = uriToPath(source, UriPathFallback::kEmptyString);
  const String d = uriToPath(destination, UriPathFallback::kEmptyString);
  if (hasNoPath(s) || hasNoPath(d)) throw CInvalidArgError(String(), String(), nullptr, nullptr);
  if (CopyFileW(internal::WideText(s).get(), internal::WideText(d).get(), overwrite ? FALSE : TRUE))
    return;
  const DWORD error = GetLastError();
  throw CFileError(
      keyedText("quon.CSystem.CopyFileFailed", L"Error copying file '%SRC%' to '%DEST%' (%MSG%).",
                {{L"%SRC%", source->toString()},
                 {L"%DEST%", destination->toString()},
                 {L"%MSG%", getSystemErrorText(error)}}),
      nullptr, CFileError::Text::kAsGiven);
}

void CSystem::createFolder(const IURI* uri, bool failIfExists) {
  QUON_DCHECK(uri);
  // Mend: a final separator ends no prefix. The plain steps would make the
  // folder at the last prefix and then find it existing, so a new folder
  // URI with its final "/" would fail when |failIfExists|.
  const std::wstring path = withoutFinalSeparator(
      internal::WideText(uriToPath(uri, UriPathFallback::kEmptyString)).toWString());
  for (size_t at = 1; at < path.size(); ++at) {
    if (isSeparator(path[at])) CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  }
  if (CreateDirectoryW(path.c_str(), nullptr)) return;
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS && !failIfExists) return;
  throw CError(
      keyedText("quon.CSystem.CreateFolderFailed", L"Error creating the folder '%DIR%' (%MSG%).",
                {{L"%DIR%", uri->toString()}, {L"%MSG%", getSystemErrorText(error)}}),
      String());
}

// FO_DELETE of one item, to the recycle bin where the shell can, without
// any dialog. |path| gets the second terminator the shell's list needs.
int CSystem::shellDelete(const std::wstring& path) {
  if (isWinNT()) {
    std::vector<wchar_t> from(path.begin(), path.end());
    from.push_back(0);
    from.push_back(0);
    SHFILEOPSTRUCTW operation;
    ZeroMemory(&operation, sizeof(operation));
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.data();
    operation.fFlags = kShellDeleteFlags;
    return SHFileOperationW(&operation);
  }
  const String narrow =
      String::toCPString(internal::fromWide(path.data(), static_cast<int>(path.size())));
  std::vector<char> from(static_cast<const char*>(narrow->getData()),
                         static_cast<const char*>(narrow->getData()) + narrow->getByteSize());
  from.push_back(0);
  from.push_back(0);
  SHFILEOPSTRUCTA operation;
  ZeroMemory(&operation, sizeof(operation));
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.data();
  operation.fFlags = kShellDeleteFlags;
  return SHFileOperationA(&operation);
}

bool CSystem::deleteViaShell(const IURI* uri, ItemKind kind) {
  std::wstring path = deletionPath(uri);
  // Mend: the shell would move a whole volume whose root the URI names to
  // the recycle bin, also when asked to delete a file (a root is none).
  if (path.empty() || internal::isVolumeRoot(path)) return false;
  // Mend: the shell deletes nothing, and reports success, for a folder path
  // that ends with a separator.
  if (kind == ItemKind::kFolder) path = withoutFinalSeparator(path);
  if (holdsWildcard(path)) return false;
  const int code = shellDelete(path);
  if (code == 0) return true;
  const bool folder = kind == ItemKind::kFolder;
  if (!(folder ? folderExists(uri) : exists(uri))) return false;
  CStringFormat message(L"shell error %d");
  message.pushInt64(code, true);
  const std::wstring shown =
      internal::WideText(systemUriToWin32Path(uri, UriPathFallback::kUriText)).toWString();
  if (folder) raiseDeleteFolderFailed(shown, message.getString());
  raiseDeleteFailed(shown, message.getString());
}

bool CSystem::deleteFileViaShell(const IURI* uri) { return deleteViaShell(uri, ItemKind::kFile); }

bool CSystem::deleteFolderViaShell(const IURI* uri) {
  return deleteViaShell(uri, ItemKind::kFolder);
}

P<IURI> CSystem::copyFileUnique(const IURI* folder, const IURI* source,
                                ICopyProgressListener* listener) {
  QUON_DCHECK(folder && source);
  if (internal::WideText(source->getScheme()).toWString() == L"file") {
    return P<IURI>::adopt(new CURI(source));
  }
  CMersenneTwisterRandomNumberGenerator random;
  createFolder(folder, false);
  P<IFileObject> object = getFileSystemManager()->getFileObject(source);
  if (!object) return P<IURI>();

  const String name = portableFileName(object->getName());
  P<IURI> target = nameInFolder(folder, name);
  if (exists(target.get())) {
    // A name without "." has an empty extension.
    const std::wstring text = internal::WideText(name).toWString();
    const size_t firstDot = text.find(L'.');
    const size_t lastDot = text.rfind(L'.');
    const String base = internal::fromWide(
        text.data(), static_cast<int>(firstDot == std::wstring::npos ? text.size() : firstDot));
    const String extension =
        lastDot == std::wstring::npos
            ? String::empty()
            : internal::fromWide(text.data() + lastDot, static_cast<int>(text.size() - lastDot));
    do {
      CStringFormat format(L"%s-%d%s");
      format << base;
      format.pushInt64((random.nextUInt32() >> 1) % 100000, true);
      format << extension;
      target = nameInFolder(folder, format.getString());
    } while (exists(target.get()));
  }

  P<IInStream> in = openInStream(const_cast<IURI*>(source), ShareMode::kRead);
  if (!in) {
    CStringFormat format(L"could not open in stream for local filecopy: uri: %s");
    format << source->toString();
    throw CError(format.getString(), String());
  }
  P<IOutStream> out = getStreamManager()->openOutStream(
      target.get(), ShareMode::kNone, CreationMode::kCreateOrEmpty, DeleteOnClose::kNo);
  if (!out) {
    CStringFormat format(L"could not open target out stream for local filecopy: uri: %s");
    format << target->toString();
    throw CError(format.getString(), String());
  }
  std::vector<unsigned char> buffer(64 * 1024);
  while (!in->isEnd()) {
    const int count = in->read(buffer.data(), kCopyBlockSize);
    if (count > 0 && listener != nullptr &&
        !listener->onCopyProgress(name, in->getPosition(), in->getSize())) {
      return P<IURI>();
    }
    if (count <= 0) {
      Sleep(250);
      continue;
    }
    out->write(buffer.data(), count);
  }
  return target;
}

}  // namespace win32
}  // namespace quon
