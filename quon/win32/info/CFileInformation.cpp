#include "quon/win32/info/CFileInformation.h"

#include <windows.h>

#include <vector>

#include "quon/win32/info/CFileVersion.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/time/IFileTimes.h"

namespace quon {
namespace win32 {

namespace {

// In the order of the fields.
const wchar_t* const kStringNames[8] = {L"CompanyName",      L"LegalCopyright", L"LegalTrademarks",
                                        L"OriginalFilename", L"ProductName",    L"ProductVersion",
                                        L"FileDescription",  L"InternalName"};

}  // namespace

CFileInformation::CFileInformation(const IURI* uri) {
  // Done first because readVersionBlock may return early and leave strings unset.
  for (String& text : strings_) text = String::empty();
  readVersionBlock(uriToWin32Path(uri, UriPathFallback::kEmptyString));
  size_ = getSystem()->getFileSize(uri);
  times_ = getSystem()->createFileTimes(uri);
}

void CFileInformation::readVersionBlock(const String& path) {
  const internal::WideText wide(path);
  const wchar_t* file = wide.get();
  if (file == nullptr) return;
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  if (size == 0) return;
  std::vector<unsigned char> block(size);
  if (!GetFileVersionInfoW(file, 0, size, block.data())) return;

  // Mend: a value shorter than the record it should hold is not read; the
  // plain steps would read past it into the rest of the block.
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueW(block.data(), L"\\", &value, &length) && value != nullptr &&
      length >= sizeof(VS_FIXEDFILEINFO)) {
    version_ = P<IVersion>::adopt(new CFileVersion(static_cast<VS_FIXEDFILEINFO*>(value)));
  }
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
      value == nullptr || length < 4) {
    return;
  }
  const WORD* translation = static_cast<const WORD*>(value);
  for (int i = 0; i < 8; ++i) {
    wchar_t name[128];
    wsprintfW(name, L"\\StringFileInfo\\%04x%04x\\%s", translation[0], translation[1],
              kStringNames[i]);
    if (VerQueryValueW(block.data(), name, &value, &length) && value != nullptr) {
      strings_[i] = String::copyWide(static_cast<const wchar_t*>(value));
    }
  }
}

}  // namespace win32
}  // namespace quon
