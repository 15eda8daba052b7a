/*
 * Lists a shell folder by acting as its own current entry: next() takes one id list from the
 * shell's enumerator and lets the inherited setItem refill the object from it. Before that, the
 * constructor turns the URI into an id list, binds the folder and starts the enumeration.
 */
#include "quon/win32/fileobject/CShellFolderCursor.h"

#include "quon/core/Check.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CException.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/shell/ShellIdURI.h"

namespace quon {
namespace win32 {

CShellFolderCursor::CShellFolderCursor(const IURI* uri) : CShellFileObject(nullptr, nullptr) {
  QUON_DCHECK(uri);
  P<CItemIDList> list;
  if (uri->isScheme(String(L"file"))) {
    list = pathToItemIDList(uriToWin32Path(uri, UriPathFallback::kEmptyString));
  } else if (uri->isScheme(String(L"shellid"))) {
    list = shellIdURIToItemIDList(uri);
  } else {
    throw CURITypeNotSupportedError(uri);
  }
  // Stands outside the try, so a folder that cannot be bound raises, while a failed enumeration
  // leaves items_ empty and next() returns false.
  walked_ = createShellFolder(list.get());
  try {
    items_ = internal::TComPtr<IEnumIDList>::adopt(
        walked_->enumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS));
  } catch (const CException&) {
    items_.reset();
  }
}

CShellFolderCursor::~CShellFolderCursor() = default;

bool CShellFolderCursor::next() {
  if (!items_) return false;
  for (;;) {
    LPITEMIDLIST raw = nullptr;
    if (items_->Next(1, &raw, nullptr) != S_OK) return false;
    P<CItemIDList> item = createItemIDList(raw);
    try {
      if (setItem(walked_.get(), item->get())) return true;
    } catch (const CError&) {
      // An item that cannot be read is skipped.
    }
  }
}

P<IFileObjectCursor> CShellFolderCursor::createChildCursor() {
  // Needs a current entry: until next() has filled the object its URI is null, which the
  // constructor does not accept.
  return P<IFileObjectCursor>::adopt(new CShellFolderCursor(getURI().get()));
}

}  // namespace win32
}  // namespace quon
