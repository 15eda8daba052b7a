// Helper program of the root-delete test, which maps a drive letter of its
// own onto a test folder holding a sentinel file:
//   DRIVE TOKEN FILE (OPERATION URI)...
// changes into DRIVE's root and proves that "\" is that folder (the
// sentinel there holds TOKEN); only then it runs each delete OPERATION
// ("file", "folder", "recursive", "shell-file", "shell-folder") of its
// URI, proving again before each one, and writes (UTF-16) one line per
// pair to FILE: the URI's Windows path, "|", and the answer ("true",
// "false" or "raised"; "refused" when the path leads off DRIVE, which is
// then never deleted). Ends with 0; 3 outside the sandbox, 4 when the
// proof fails before anything ran, 5 when it fails later (the lines so far
// are written), 2 when FILE cannot be written.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "quon/core/P.h"
#include "quon/core/errors/CException.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "tests/support/Com.h"
#include "tests/support/Files.h"
#include "tests/support/Processes.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace {

using quon::IURI;
using quon::P;
using quon::String;

bool sameText(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

std::wstring fullPathOfRoot() {
  wchar_t full[MAX_PATH];
  const DWORD length = GetFullPathNameW(L"\\", MAX_PATH, full, nullptr);
  return length > 0 && length < MAX_PATH ? std::wstring(full, length) : std::wstring();
}

// Whether "\" is the root of |drive| and holds the sentinel with |token|:
// the folder the test made, and nothing of the host.
bool rootIsTheTestFolder(const std::wstring& drive, const std::string& token) {
  const std::wstring root = drive + L"\\";
  return sameText(testing_support::currentDirectory(), root) && sameText(fullPathOfRoot(), root) &&
         testing_support::readBytes(L"\\sentinel") == token;
}

// Whether a delete of |path| can reach nothing but the test folder, even if
// the code under test took it: an empty path (no item), or one whose full
// path lies on |drive|. The deletes must refuse the root; should they not,
// a path that led off the drive (another drive's root, the host's) would
// still never be handed to them.
bool staysOnTheDrive(const std::wstring& path, const std::wstring& drive) {
  if (path.empty()) return true;
  wchar_t full[MAX_PATH];
  const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  if (length == 0 || length >= MAX_PATH) return false;
  std::wstring resolved(full, length);
  const std::wstring longPathPrefix = L"\\\\?\\";
  if (resolved.compare(0, longPathPrefix.size(), longPathPrefix) == 0) {
    resolved.erase(0, longPathPrefix.size());
  }
  const std::wstring root = drive + L"\\";
  return resolved.size() >= root.size() && sameText(resolved.substr(0, root.size()), root);
}

using Delete = bool (quon::ISystem::*)(const IURI*);

const std::map<std::wstring, Delete>& operations() {
  static const std::map<std::wstring, Delete> table = {
      {L"file", &quon::ISystem::deleteFile},
      {L"folder", &quon::ISystem::deleteFolder},
      {L"recursive", &quon::ISystem::deleteFolderRecursively},
      {L"shell-file", &quon::ISystem::deleteFileViaShell},
      {L"shell-folder", &quon::ISystem::deleteFolderViaShell},
  };
  return table;
}

std::wstring answerOf(const std::wstring& operation, const IURI* uri) {
  const auto found = operations().find(operation);
  if (found == operations().end()) return L"unknown operation";
  try {
    return (quon::getSystem().get()->*found->second)(uri) ? L"true" : L"false";
  } catch (const quon::CException&) {
    return L"raised";
  }
}

}  // namespace

int main() {
  const std::vector<std::wstring> arguments = testing_support::commandLineArguments();
  std::string why;
  if (!testing_support::isSandboxed(&why)) return 3;
  if (arguments.size() < 4 || arguments.size() % 2 != 0) return 4;
  const std::wstring& drive = arguments[1];
  const std::string token(arguments[2].begin(), arguments[2].end());
  if (!SetCurrentDirectoryW((drive + L"\\").c_str()) || !rootIsTheTestFolder(drive, token)) {
    return 4;
  }
  std::wstring lines;
  bool proven = true;
  {
    testing_support::ComOnThisThread com;
    for (std::size_t at = 4; at + 1 < arguments.size(); at += 2) {
      if (!rootIsTheTestFolder(drive, token)) {
        proven = false;
        break;
      }
      const P<IURI> uri = testing_support::uriOf(arguments[at + 1]);
      const String path =
          quon::getSystem()->uriToPath(uri.get(), quon::UriPathFallback::kEmptyString);
      const std::wstring text = testing_support::wide(path);
      // A path off the drive is refused here; the parent expects none.
      const std::wstring answer =
          staysOnTheDrive(text, drive) ? answerOf(arguments[at], uri.get()) : L"refused";
      lines += text + L"|" + answer + L"\n";
    }
  }
  if (!testing_support::writeBytes(arguments[3], testing_support::utf16Bytes(lines))) return 2;
  return proven ? 0 : 5;
}
