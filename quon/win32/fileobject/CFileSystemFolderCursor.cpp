#include "quon/win32/fileobject/CFileSystemFolderCursor.h"

#include <cwchar>

#include "quon/core/Check.h"
#include "quon/core/errors/CError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/localizer/Localize.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"

namespace quon {
namespace win32 {

namespace {

// The test reads up to the terminating zero, so "." and ".." match while folders such as ".git" or
// "..a" are kept.
bool isDotEntry(const WIN32_FIND_DATAW& entry) {
  if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
  const wchar_t* name = entry.cFileName;
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

}  // namespace

CFileSystemFolderCursor::CFileSystemFolderCursor(const IURI* folder, const String& filter)
    : first_(true) {
  QUON_DCHECK(folder);
  // Mend: the entries are named against the folder's URI with a final "/";
  // resolved against a URI without one, as the plain steps resolve them,
  // they would name items beside the folder.
  const CURI walked = CURI::asFolder(folder);
  folderScheme_ = walked.getScheme();
  folderPath_ = walked.getPath();
  folderHost_ = walked.getHost();
  folderPort_ = walked.getPortText();
  folderUserInfo_ = walked.getUserInfo();
  // Mend: entry URIs are written into one buffer behind the folder's path
  // escaped once here; concatenated and escaped anew per entry, as in the
  // plain steps, each cost four strings. Escaping works unit by unit on
  // UTF-16, so the joined text is the same; a folder path in another
  // encoding keeps the plain steps, whose result keeps that encoding.
  if (!folderPath_->isNull() && folderPath_->hasEncodingId(CUTF16CharEncoding::kId)) {
    folderRawPath_ = CURI::escape(folderPath_, CURI::kPathAllowed);
  }
  const bool noFilter = filter->isNull() || filter->isEmpty();
  // Mend: a filter holding a separator would walk another folder while the
  // entries are named in this one.
  if (!noFilter && (!filter->find(L"\\", 0).isEnd() || !filter->find(L"/", 0).isEnd())) {
    throw CInvalidArgError(String(L"filter"), String(L"CFileSystemFolderCursor"), nullptr, nullptr);
  }
  String pattern = uriToWin32Path(folder, UriPathFallback::kEmptyString);
  if (!pattern->endsWith(L"/") && !pattern->endsWith(L"\\")) pattern = pattern + L"\\";
  pattern = pattern + (noFilter ? String(L"*") : filter);
  search_.reset(FindFirstFileW(internal::WideText(pattern).get(), &record_));
  skipDotEntries();
}

CFileSystemFolderCursor::~CFileSystemFolderCursor() = default;

void CFileSystemFolderCursor::skipDotEntries() {
  while (search_.isValid() && isDotEntry(record_)) {
    if (!FindNextFileW(search_.get(), &record_)) search_.reset();
  }
}

bool CFileSystemFolderCursor::next() {
  if (first_) {
    first_ = false;
  } else if (search_.isValid()) {
    if (FindNextFileW(search_.get(), &record_)) {
      skipDotEntries();
    } else {
      search_.reset();
    }
  }
  return search_.isValid();
}

P<IURI> CFileSystemFolderCursor::getURI() {
  if (!folderRawPath_->isNull()) {
    const String raw =
        CURI::joinRawPath({{static_cast<const wchar_t*>(folderRawPath_->getData()),
                            folderRawPath_->getByteSize() / 2, CURI::PieceForm::kRaw},
                           {record_.cFileName, static_cast<int>(wcslen(record_.cFileName)),
                            CURI::PieceForm::kEscaped},
                           {L"/", isFolder() ? 1 : 0, CURI::PieceForm::kRaw}});
    if (!raw->isNull()) {
      return CURI::createFromRawPath(folderScheme_, raw, folderHost_, folderPort_, folderUserInfo_);
    }
  }
  String name = String::copyWide(record_.cFileName);
  if (isFolder()) name = name + L"/";
  // An entry name holds no "/" and is no dot entry, so resolving it against
  // the folder's URI (ending with "/") is appending it to the folder's path;
  // the folder's query and fragment do not carry over.
  return CURI::create(folderScheme_, folderPath_ + name, folderHost_, folderPort_, folderUserInfo_,
                      String(), String());
}

P<IFileObjectCursor> CFileSystemFolderCursor::createChildCursor() {
  if (!isFolder()) {
    throw CError(localize("quon.win32.CFileSystemFolderCursor.notAFolder",
                          L"The file object is not a folder."),
                 String());
  }
  // The null filter means "*", so the child cursor lists everything in the subfolder even when
  // this cursor was filtered.
  return P<IFileObjectCursor>::adopt(new CFileSystemFolderCursor(getURI().get(), String()));
}

}  // namespace win32
}  // namespace quon
