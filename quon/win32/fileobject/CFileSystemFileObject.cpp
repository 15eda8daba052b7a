#include "quon/win32/fileobject/CFileSystemFileObject.h"

#include <string>

#include "quon/core/Check.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/filetype/FileTypesManager.h"
#include "quon/win32/filetype/IFileType.h"
#include "quon/win32/filetype/IFileTypesManager.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"

namespace quon {
namespace win32 {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

CFileSystemFileObject::CFileSystemFileObject(const IURI* uri) {
  QUON_DCHECK(uri);
  std::wstring path =
      internal::WideText(uriToWin32Path(uri, UriPathFallback::kEmptyString)).toWString();
  if (path.size() == 3 && path[1] == L':') {
    record_.dwFileAttributes = GetFileAttributesW(path.c_str());
    // Mend: a failure left as the all-ones word, as the plain steps leave
    // it, would make a missing drive a hidden, read-only folder.
    if (record_.dwFileAttributes == INVALID_FILE_ATTRIBUTES) throwLastWin32Error(uri);
  } else {
    if (!path.empty() && isSeparator(path.back())) path.pop_back();
    // Mend: the search would expand "*" and "?" and describe another item.
    const size_t start = path.compare(0, 4, L"\\\\?\\") == 0 ? 4 : 0;
    if (path.find_first_of(L"*?", start) != std::wstring::npos) {
      throwWin32Error(ERROR_FILE_NOT_FOUND, String(), uri);
    }
    const internal::ScopedFindHandle search(FindFirstFileW(path.c_str(), &record_));
    if (!search.isValid()) throwLastWin32Error(uri);
  }
  uri_ = uri->clone();
}

String CFileSystemFileObject::getTypeName() {
  P<IFileType> type = getFileTypesManager()->getFileTypeForExtension(uri_->getExtension());
  return type ? type->getName() : String();
}

}  // namespace win32
}  // namespace quon
