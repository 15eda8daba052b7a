#include "quon/win32/filetype/CFileTypesManager.h"

#include <shlwapi.h>

#include <algorithm>

#include "quon/core/MutexLock.h"
#include "quon/core/localizer/Localize.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"

namespace quon {

namespace {

using win32::internal::fromWide;
using win32::internal::WideText;

// The registry name buffer and the longest name taken from it, in UTF-16
// units.
constexpr DWORD kKeyNameBuffer = 512;
constexpr DWORD kLongestKeyName = 256;
// The associations' answer buffer.
constexpr DWORD kAssocBuffer = 1024;
// SHGFI_USEFILEATTRIBUTES | SHGFI_TYPENAME | SHGFI_SYSICONINDEX |
// SHGFI_SMALLICON.
constexpr UINT kFileInfoFlags = 0x4411;
// ASSOCF_INIT_DEFAULTTOSTAR, and with ASSOCF_INIT_IGNOREUNKNOWN.
constexpr DWORD kNameQueryFlags = 0x4;
constexpr DWORD kIconQueryFlags = 0x404;

// Stock icons of the icon factory for a type without an icon, and for
// programs.
constexpr int kNoIconStockIcon = 1;
constexpr int kProgramStockIcon = 2;

// The perceived kinds that get a group type, in the order they are built.
constexpr int kGroupOrder[] = {PERCEIVED_TYPE_IMAGE,      PERCEIVED_TYPE_AUDIO,
                               PERCEIVED_TYPE_VIDEO,      PERCEIVED_TYPE_TEXT,
                               PERCEIVED_TYPE_COMPRESSED, PERCEIVED_TYPE_SYSTEM};

std::wstring lowerOf(const String& text) {
  if (text->isNull()) return std::wstring();
  return WideText(String(text->toLowerCase())).toWString();
}

// The path of a stock icon URI ("winresicon:imageres.dll,-2" gives
// "imageres.dll,-2").
std::wstring stockIconPath(int index) {
  P<IURI> uri = getIconFactory()->getStockIconURI(index);
  return WideText(uri->hasPath() ? uri->getPath() : uri->getSchemeSpecificPart()).toWString();
}

}  // namespace

String perceivedTypeGroupName(int perceivedType) {
  switch (perceivedType) {
    case PERCEIVED_TYPE_TEXT:
      return localize("quon.CFileTypesManager.TextFiles", L"Text Files");
    case PERCEIVED_TYPE_IMAGE:
      return localize("quon.CFileTypesManager.ImageFiles", L"Image Files");
    case PERCEIVED_TYPE_AUDIO:
      return localize("quon.CFileTypesManager.AudioFiles", L"Audio Files");
    case PERCEIVED_TYPE_VIDEO:
      return localize("quon.CFileTypesManager.VideoFiles", L"Video Files");
    case PERCEIVED_TYPE_COMPRESSED:
      return localize("quon.CFileTypesManager.CompressedFiles", L"Compressed Files");
    case PERCEIVED_TYPE_SYSTEM:
      return localize("quon.CFileTypesManager.SystemFiles", L"System Files");
    default:
      // Each kind in kGroupOrder has a case above, so the groups built by scan do not end up here.
      return String();
  }
}

namespace win32 {

CFileTypesManager::CFileTypesManager() : CFileTypesManager(FileTypeCalls::current()) {}

CFileTypesManager::CFileTypesManager(const FileTypeCalls& calls) : calls_(calls), scanned_(false) {}

bool CFileTypesManager::fileInfo(const wchar_t* path, DWORD attributes, SHFILEINFOW* record) {
  *record = SHFILEINFOW{};
  return calls_.getFileInfo(path, attributes, record, sizeof *record, kFileInfoFlags) != 0;
}

bool CFileTypesManager::enumFileTypes(IFileTypeVisitor* visitor, void* userData) {
  MutexLock lock(mutex_);
  // The first run reports types while it finds them. A null visitor still causes the scan, which
  // fills the list for later calls.
  if (!scanned_) return scan(visitor, userData);
  if (!visitor) return true;
  // The visitor may reach the manager again (the lock is re-entrant): walk
  // a copy.
  std::vector<P<CFileType>> types = types_;
  for (const P<CFileType>& type : types) {
    if (!visitor->visit(type.get(), userData)) return false;
  }
  return true;
}

bool CFileTypesManager::scan(IFileTypeVisitor* visitor, void* userData) {
  types_.clear();
  perceivedIndex_.clear();
  wchar_t name[kKeyNameBuffer];
  for (DWORD index = 0;; ++index) {
    DWORD size = kKeyNameBuffer;
    if (calls_.enumKey(HKEY_CLASSES_ROOT, index, name, &size, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    const std::wstring extension(name, std::min<DWORD>(size, kLongestKeyName));
    if (extension.size() <= 1) continue;
    // The extension keys come first; the first other name ends them.
    if (extension[0] != L'.') break;
    SHFILEINFOW record;
    fileInfo(extension.c_str(), FILE_ATTRIBUTE_NORMAL, &record);
    P<CFileType> type = P<CFileType>::adopt(new CFileType);
    type->addExtension(fromWide(extension.c_str(), -1));
    type->setName(String::copyWide(record.szTypeName));
    type->setIconIndex(record.iIcon);
    PERCEIVED perceived = PERCEIVED_TYPE_UNSPECIFIED;
    PERCEIVEDFLAG perceivedFlags = 0;
    if (calls_.getPerceivedType &&
        calls_.getPerceivedType(extension.c_str(), &perceived, &perceivedFlags, nullptr) == S_OK) {
      type->setPerceivedType(perceived);
      perceivedIndex_[perceived].push_back(types_.size());
    }
    types_.push_back(type);
    if (visitor && !visitor->visit(type.get(), userData)) return false;
  }
  for (int perceived : kGroupOrder) {
    P<CFileType> group = P<CFileType>::adopt(new CFileType);
    group->setName(perceivedTypeGroupName(perceived));
    group->setPerceivedType(perceived);
    group->setGroup(true);
    int extensions = 0;
    for (std::size_t member : perceivedIndex_[perceived]) {
      const P<CFileType>& type = types_[member];
      if (group->getIconIndex() < 1) group->setIconIndex(type->getIconIndex());
      P<IEnum> members = type->getExtensions();
      members->reset();
      while (members->hasMore()) {
        group->addExtension(String(nextAsString(*members)));
        ++extensions;
      }
    }
    if (extensions == 0) continue;
    types_.push_back(group);
    if (visitor && !visitor->visit(group.get(), userData)) return false;
  }
  scanned_ = true;
  return true;
}

P<IFileType> CFileTypesManager::getFileTypeForExtension(const String& extension) {
  MutexLock lock(mutex_);
  const std::wstring key = lowerOf(extension);
  auto cached = cache_.find(key);
  if (cached != cache_.end()) return cached->second;
  const std::wstring asked = WideText(extension).toWString();

  wchar_t answer[kAssocBuffer];
  DWORD size = kAssocBuffer;
  if (calls_.queryAssocString(kNameQueryFlags, ASSOCSTR_FRIENDLYDOCNAME, asked.c_str(), nullptr,
                              answer, &size) != S_OK)
    return nullptr;
  const std::wstring typeName = answer;

  std::wstring iconText;
  if (key == L".exe") {
    // Programs are never asked for a default icon: each has its own.
    iconText = stockIconPath(kProgramStockIcon);
  } else {
    size = kAssocBuffer;
    if (calls_.queryAssocString(kIconQueryFlags, ASSOCSTR_DEFAULTICON, asked.c_str(), nullptr,
                                answer, &size) == S_OK) {
      iconText = answer;
      iconText.erase(std::remove_if(iconText.begin(), iconText.end(),
                                    [](wchar_t c) { return c == L'"' || c == L'\''; }),
                     iconText.end());
    }
    if (iconText.empty()) {
      const std::wstring pattern = (!asked.empty() && asked[0] == L'*') ? asked : L"*" + asked;
      SHFILEINFOW record;
      if (fileInfo(pattern.c_str(), FILE_ATTRIBUTE_NORMAL, &record) && record.iIcon >= 1) {
        P<CFileType> type = P<CFileType>::adopt(new CFileType(record));
        type->addExtension(extension);
        cache_[key] = type;
        return type;
      }
      iconText = stockIconPath(kNoIconStockIcon);
    }
  }
  if (typeName.empty() || iconText.empty()) return nullptr;

  P<CFileType> type = P<CFileType>::adopt(new CFileType);
  type->addExtension(extension);
  type->setName(fromWide(typeName.c_str(), -1));
  P<IURI> iconFile = getPathes()->pathToURI(fromWide(iconText.c_str(), -1));
  P<IURI> icon = P<IURI>::adopt(new CURI(String(L"winresicon"), iconFile->getPath(), String(),
                                         String(), String(), String(), String()));
  type->setIconURI(icon.get());
  cache_[key] = type;
  return type;
}

P<IFileType> CFileTypesManager::getFileTypeForURI(IURI* uri) {
  MutexLock lock(mutex_);
  const std::wstring extension = lowerOf(uri->getExtension());
  const bool folder = uri->isFolderPath();
  if (!folder && extension != L".exe" && extension != L".lnk")
    return getFileTypeForExtension(fromWide(extension.c_str(), -1));

  const String windowsPath = uriToWin32Path(uri, UriPathFallback::kEmptyString);
  const std::wstring key = lowerOf(windowsPath);
  auto cached = cache_.find(key);
  if (cached != cache_.end()) return cached->second;
  const std::wstring path = WideText(windowsPath).toWString();
  SHFILEINFOW record;
  if (!fileInfo(path.c_str(), folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL, &record))
    return nullptr;
  P<CFileType> type = P<CFileType>::adopt(new CFileType);
  type->addExtension(fromWide(extension.c_str(), -1));
  type->setName(String::copyWide(record.szTypeName));
  type->setIconIndex(record.iIcon);
  if (!key.empty()) cache_[key] = type;
  return type;
}

}  // namespace win32
}  // namespace quon
