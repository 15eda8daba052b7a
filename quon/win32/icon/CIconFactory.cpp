#include "quon/win32/icon/CIconFactory.h"

#include <shellapi.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "quon/core/errors/CError.h"
#include "quon/core/errors/CParseError.h"
#include "quon/core/localizer/Localize.h"
#include "quon/core/stream/CBase64InStream.h"
#include "quon/core/stream/CBase64OutStream.h"
#include "quon/core/stream/CStringInStream.h"
#include "quon/core/stream/CStringOutStream.h"
#include "quon/text/format/CStringFormat.h"
#include "quon/text/format/NumberConversion.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/WinVersion.h"
#include "quon/win32/icon/CIcon.h"
#include "quon/win32/icon/IconURIs.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/path/Pathes.h"

namespace quon {
namespace win32 {

namespace {

// The program's file name buffer, in UTF-16 units.
constexpr DWORD kModuleNameBuffer = 2000;

// The sides an embedded icon may have: the section and the mask are made
// of them, and a side outside makes the system answer null.
constexpr int kLargestEmbeddedSide = 1024;

struct StockIcon {
  const wchar_t* windows6;
  const wchar_t* older;
};

// The row number is the index given to getStockIconURI, so the order is part of the contract.
// Index 2, for example, is imageres.dll,-15 in the first column and shell32.dll,-3 in the second.
// A negative number names a resource identifier, not a position in the module.
constexpr StockIcon kStockIcons[] = {
    {L"winresicon:shell32.dll,-1", L"winresicon:shell32.dll,-1"},
    {L"winresicon:imageres.dll,-2", L"winresicon:shell32.dll,-2"},
    {L"winresicon:imageres.dll,-15", L"winresicon:shell32.dll,-3"},
    {L"winresicon:imageres.dll,-5", L"winresicon:shell32.dll,-4"},
    {L"winresicon:imageres.dll,-4", L"winresicon:shell32.dll,-5"},
    {L"winresicon:imageres.dll,-25", L"winresicon:shell32.dll,-18"},
    {L"winresicon:imageres.dll,-113", L"winresicon:shell32.dll,-236"},
    {L"winresicon:imageres.dll,-1024", L"winresicon:shell32.dll,-44"},
    {L"winresicon:shell32.dll,-242", L"winresicon:shell32.dll,-242"},
    {L"winresicon:imageres.dll,-61", L"winresicon:shell32.dll,-302"},
    {L"winresicon:shell32.dll,-319", L"winresicon:shell32.dll,-319"},
    {L"winresicon:explorer.exe,-101", L"winresicon:explorer.exe,-101"},
};
constexpr const wchar_t* kOtherStockIcon = L"winresicon:shell32,-1";

// With SHGFI_SYSICONINDEX the call answers the system image list itself, whatever file is asked
// about; the program's own file serves because it exists. The record it fills is not needed.
HIMAGELIST systemSmallImageList() {
  std::vector<wchar_t> program(kModuleNameBuffer);
  GetModuleFileNameW(nullptr, program.data(), kModuleNameBuffer);
  SHFILEINFOW record = {};
  return reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(program.data(), 0, &record, sizeof record,
                                                     SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

[[noreturn]] void throwLoadError(const IURI* uri) {
  String text = localize("quon.gui.win32.CIconFactory.loadIcon", L"Error loading icon '%URI%'.");
  String uriText = uri->toString();
  throw CError(String(text->replace(String(L"%URI%").get(), uriText.get())), String());
}

[[noreturn]] void throwResourceIconError(const IURI* uri) {
  CStringFormat format(
      String(L"CIconFactory::loadIcon: ResourceIcon with URI: %s could not be loaded"));
  format << uri->toString();
  throw CError(format.getString(), String());
}

P<IIcon> ownedIcon(HICON handle) {
  return P<IIcon>::adopt(new CIcon(handle, IconOwnership::kOwned));
}

int smallWidth() { return GetSystemMetrics(SM_CXSMICON); }
int smallHeight() { return GetSystemMetrics(SM_CYSMICON); }

// The Windows path of a "file" URI made of |path| and |host| (may be null).
String filePath(const String& path, const String& host) {
  P<IURI> file =
      P<IURI>::adopt(new CURI(String(L"file"), path, host, String(), String(), String(), String()));
  return uriToWin32Path(file.get(), UriPathFallback::kEmptyString);
}

// The small icon |index| of the module or icon file at |path|, or null.
HICON extractSmallIcon(const String& path, int index) {
  internal::ScopedIcon small;
  UINT count = ExtractIconExW(internal::WideText(path).get(), index, nullptr, small.receive(), 1);
  if (count == 0 || count == UINT(-1)) return nullptr;
  return small.detach();
}

P<IIcon> loadIconFile(IURI* uri) {
  // Mend: the host comes along; dropped, as in the plain steps, the icon of
  // a file on a share would be looked for at its path on the current drive.
  String path = filePath(uri->getPath(), uri->getHost());
  String fragment = uri->hasFragment() ? uri->getFragment() : String();
  HICON handle = nullptr;
  if (fragment->isNull() || fragment->isEmpty() || fragment->equals(L"-1", 0, -1)) {
    handle =
        static_cast<HICON>(LoadImageW(nullptr, internal::WideText(path).get(), IMAGE_ICON,
                                      smallWidth(), smallHeight(), LR_LOADFROMFILE | LR_SHARED));
  } else {
    // Mend: LoadImageW takes no index, and the path with "," and the index
    // appended, as the plain steps pass it, names no file. An icon inside a
    // module or icon file is extracted the way "winresicon" icons are.
    int index = 0;
    try {
      index = parseInt32Whole(fragment, 10);
    } catch (const CParseError&) {
      throwLoadError(uri);
    }
    handle = extractSmallIcon(path, index);
  }
  if (!handle) throwLoadError(uri);
  return ownedIcon(handle);
}

P<IIcon> loadResourceIcon(IURI* uri) {
  String text = uri->hasPath() ? uri->getPath() : uri->getSchemeSpecificPart();
  std::wstring whole = internal::WideText(text).toWString();
  std::wstring file = whole;
  int index = 0;
  std::size_t comma = whole.find(L',');
  if (comma != std::wstring::npos) {
    file = whole.substr(0, comma);
    try {
      index = parseInt32Whole(internal::fromWide(whole.c_str() + comma + 1, -1), 10);
    } catch (const CParseError&) {
      index = 0;
    }
  }
  HICON small = extractSmallIcon(filePath(internal::fromWide(file.c_str(), -1), String()), index);
  if (!small) throwResourceIconError(uri);
  return ownedIcon(small);
}

// Reads up to |count| bytes; a short text leaves the rest as it was.
void readAvailable(IInStream& in, void* buffer, std::int64_t count) {
  char* next = static_cast<char*>(buffer);
  while (count > 0) {
    // One read takes an int count, so a larger request is cut into pieces; a read that gives less
    // than asked just goes round again.
    int got = in.read(next, static_cast<int>(count < 0x40000000 ? count : 0x40000000));
    if (got <= 0) return;
    next += got;
    count -= got;
  }
}

P<IIcon> loadEmbeddedIcon(IURI* uri) {
  std::wstring path = internal::WideText(uri->getPath()).toWString();
  std::string text;
  for (wchar_t unit : path) {
    if (unit == 0) break;
    text += static_cast<char>(unit);
  }
  CBase64InStream in(P<IInStream>::adopt(new CStringInStream(text.c_str())));
  std::int32_t width = 0;
  std::int32_t height = 0;
  readAvailable(in, &width, 4);
  readAvailable(in, &height, 4);
  // Mend: the sizes come from outside; the system refuses 0, negative and
  // huge ones, and the plain steps would then write the pixels through a
  // null pointer.
  if (width < 1 || width > kLargestEmbeddedSide || height < 1 || height > kLargestEmbeddedSide)
    throwLoadError(uri);
  const std::int64_t bytes = std::int64_t{width} * height * 4;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = static_cast<DWORD>(bytes);
  void* pixels = nullptr;
  const internal::ScopedDeviceContext dc(CreateCompatibleDC(nullptr));
  const internal::ScopedGdiObject<HBITMAP> section(
      dc.isValid() ? CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &pixels, nullptr, 0)
                   : nullptr);
  const internal::ScopedGdiObject<HBITMAP> mask(
      section.isValid() ? CreateBitmap(width, height, 1, 1, nullptr) : nullptr);
  if (!mask.isValid() || !pixels) throwLoadError(uri);
  readAvailable(in, pixels, bytes);
  ICONINFO icon = {};
  icon.fIcon = TRUE;
  icon.hbmMask = mask.get();
  icon.hbmColor = section.get();
  HICON handle = CreateIconIndirect(&icon);
  if (!handle) throwLoadError(uri);
  return ownedIcon(handle);
}

}  // namespace

CIconFactory::CIconFactory()
    : CIconFactory(isWinVersionAtLeast(6, 0, kNever, kNever) ? StockIconColumn::kWindows6
                                                             : StockIconColumn::kOlder) {}

CIconFactory::CIconFactory(StockIconColumn column)
    : imageList_(systemSmallImageList()), column_(column) {}

P<IIcon> CIconFactory::loadIcon(IURI* uri) {
  if (uri->isScheme(String(L"winsysicon"))) {
    // A number that does not parse is not caught here and leaves as the parser's own error, not as
    // a load error.
    int index = parseInt32Whole(uri->getSchemeSpecificPart(), 10);
    // ImageList_GetIcon makes a new icon for the caller, hence the owned handle.
    HICON handle = ImageList_GetIcon(imageList_, index, ILD_TRANSPARENT);
    if (!handle) throwLoadError(uri);
    return ownedIcon(handle);
  }
  if (uri->isScheme(String(L"iconfile"))) return loadIconFile(uri);
  if (uri->isScheme(String(L"winresicon"))) return loadResourceIcon(uri);
  if (uri->isScheme(String(L"embeddedresourceicon"))) return loadEmbeddedIcon(uri);
  // The loader reports whether the handle is ours to destroy, and the icon must keep that answer:
  // destroying a borrowed handle would break its other users.
  LoadedIcon loaded = loadIconFromURI(uri, smallWidth(), smallHeight(), LR_SHARED);
  if (!loaded.handle) throwLoadError(uri);
  return P<IIcon>::adopt(new CIcon(loaded.handle, loaded.ownership));
}

P<IURI> CIconFactory::getStockIconURI(int index) {
  // The bound follows the table's size: 0 to 11 are listed, while a negative index or 12 gets the
  // fallback icon.
  const bool listed =
      index >= 0 && index < static_cast<int>(sizeof kStockIcons / sizeof kStockIcons[0]);
  const wchar_t* text = !listed                                 ? kOtherStockIcon
                        : column_ == StockIconColumn::kWindows6 ? kStockIcons[index].windows6
                                                                : kStockIcons[index].older;
  return P<IURI>::adopt(new CURI(String(text)));
}

// |pixels| points at the top row, and |stride| leads from each row to the next one down; for a
// bottom-up buffer it is negative and |pixels| is the last row in memory. The width is taken from
// the stride, so padding would count as pixels. A stride of 64 and a height of 16 give a width of
// 16 and 8 + 1024 bytes before encoding. Sides outside 1 to 1024 are written as given, but
// loadEmbeddedIcon refuses them.
P<IURI> CIconFactory::createEmbeddedIconURI(const void* pixels, int stride, int height) {
  P<CStringOutStream> text = P<CStringOutStream>::adopt(new CStringOutStream(0));
  {
    CBase64OutStream out(text);
    const int rowBytes = stride < 0 ? -stride : stride;
    const std::int32_t header[2] = {rowBytes / 4, height};
    out.writeAll(header, sizeof header);
    const char* row = static_cast<const char*>(pixels);
    for (int y = 0; y < height; ++y, row += stride) out.writeAll(row, rowBytes);
    // The flush encodes and writes the text with one zero byte after it,
    // which ends the text for the reader.
    out.flush();
  }
  // The text goes in as the path, the part loadEmbeddedIcon reads back.
  return P<IURI>::adopt(new CURI(String(L"embeddedresourceicon"), text->getString(), String(),
                                 String(), String(), String(), String()));
}

}  // namespace win32
}  // namespace quon
