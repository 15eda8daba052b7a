/*
 * Checks how icon URIs are written and how the icon factory turns them into icons or errors. The
 * tests take a URI from plain text, a maker function or a hand-built record, pass it to loadIcon
 * and look at the resulting size, pixels or handle. Table tests reduce a load to one Outcome value
 * through loadOutcome, so the wrong kind of error fails as clearly as a missing icon. The icon
 * files, local or on a share, are written at run time from the bytes of iconFile. The handle test
 * depends on the order in which a URI and the icons loaded from it are released.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "quon/core/errors/CError.h"
#include "quon/core/errors/CParseError.h"
#include "quon/core/stream/CBase64OutStream.h"
#include "quon/core/stream/CStringOutStream.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/icon/CIcon.h"
#include "quon/win32/icon/CIconFactory.h"
#include "quon/win32/icon/CWin32IconHandleURI.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/icon/IconURIs.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace quon {
namespace win32 {
namespace {

using testing_support::CaseLabel;
using testing_support::OwnedIcon;
using testing_support::ScopedScreenDC;
using testing_support::TestFolder;
using testing_support::TOwnedGdiObject;
using testing_support::uriOf;
using testing_support::wide;
using testing_support::writeBytes;

std::wstring textOf(const IURI* uri) { return wide(uri->toString()); }

// Appends the low bytes of value, least significant first, as icon files store their numbers: 40
// in 4 bytes becomes 28 00 00 00. Higher bytes are dropped silently, so value must fit. bytes must
// not exceed 4, since shifting a 32-bit value by 32 is undefined.
void putLE(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// An icon file with one 16 x 16 picture of 32 bits per pixel.
std::string iconFile() {
  std::string out;
  putLE(out, 0, 2);
  putLE(out, 1, 2);  // an icon
  putLE(out, 1, 2);  // one picture
  // 40 bytes of bitmap header, 1024 of colour and 64 of mask make 1128. A mask row needs 2 bytes
  // for its 16 pixels but is padded to 4, hence 16 * 4.
  const std::uint32_t size = 40 + 16 * 16 * 4 + 16 * 4;
  out += static_cast<char>(16);
  out += static_cast<char>(16);
  putLE(out, 0, 2);
  putLE(out, 1, 2);
  putLE(out, 32, 2);
  putLE(out, size, 4);
  // The picture follows the 6-byte file header and the single 16-byte directory entry, so it
  // starts at byte 22. A second picture would add an entry and move this offset.
  putLE(out, 6 + 16, 4);
  putLE(out, 40, 4);
  putLE(out, 16, 4);
  putLE(out, 32, 4);  // the colour and the mask rows
  putLE(out, 1, 2);
  putLE(out, 32, 2);
  // Completes the 40-byte bitmap header: 16 bytes are written above and 24 here.
  for (int i = 0; i < 6; ++i) putLE(out, 0, 4);
  // The low byte goes first, so each pixel is stored as C0 80 20 FF: blue, green, red, alpha.
  for (int i = 0; i < 16 * 16; ++i) putLE(out, 0xFF2080C0u, 4);
  out.append(16 * 4, '\0');
  return out;
}

// What loading a URI is expected to give.
enum class Outcome { kIcon, kParseError, kLoadError, kResourceError };

// Runs loadIcon and says what came of it.
Outcome loadOutcome(IIconFactory& factory, IURI* uri, IconSize* size = nullptr) {
  // The first matching handler wins, so the one for CParseError stands before the general one;
  // otherwise a parse error could be counted as a load error.
  try {
    P<IIcon> icon = factory.loadIcon(uri);
    // A null icon counts as a load failure, so the tables need no outcome of its own for it.
    if (!icon) return Outcome::kLoadError;
    // Written only when an icon came back; after a failure the caller's value is unchanged.
    if (size) *size = icon->getSize();
    return Outcome::kIcon;
  } catch (const CParseError&) {
    return Outcome::kParseError;
  } catch (const CError& e) {
    std::string text = e.what();
    // The URI stands between these two pieces of text, so they are searched for separately.
    if (text.find("ResourceIcon with URI: ") != std::string::npos &&
        text.find(" could not be loaded") != std::string::npos)
      return Outcome::kResourceError;
    // A message of neither form fails the test here, but the function still returns, so the
    // remaining cases of a table run.
    EXPECT_NE(std::string::npos, text.find("Error loading icon '")) << text;
    return Outcome::kLoadError;
  }
}

struct LoadCase {
  const char* name;
  // A function rather than a finished URI, so that the URI is made inside the loop, after the
  // label of its case is set.
  std::function<P<IURI>()> uri;
  Outcome outcome;
};

// The ASSERT leaves only this helper when the table is empty; the calling test goes on after it.
void runLoadCases(IIconFactory& factory, const std::vector<LoadCase>& cases) {
  ASSERT_FALSE(cases.empty());
  // Icons must come back in the system's small size, not in that of their source: where the metric
  // is 20, the 16 x 16 picture of iconFile has to give 20 x 20.
  const IconSize small{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
  for (const LoadCase& c : cases) {
    CaseLabel label(c.name);
    P<IURI> uri = c.uri();
    // No metric is -1, so a load that never sets the size cannot pass the comparison below.
    IconSize size{-1, -1};
    EXPECT_EQ(static_cast<int>(c.outcome), static_cast<int>(loadOutcome(factory, uri.get(), &size)))
        << wide(uri->toString()).size();
    if (c.outcome == Outcome::kIcon) {
      EXPECT_EQ(small.width, size.width);
      EXPECT_EQ(small.height, size.height);
    }
  }
}

TEST(IconURITest, MakersWriteTheirForms) {
  EXPECT_EQ(L"winsysicon:7", textOf(createSysIconURI(7).get()));
  EXPECT_EQ(L"winsysicon:-2", textOf(createSysIconURI(-2).get()));
  // LoadIconW returns a shared icon that must not be destroyed, so the URI is given a copy.
  HICON icon = CopyIcon(LoadIconW(nullptr, IDI_APPLICATION));
  ASSERT_TRUE(icon);
  P<IURI> handle = createWinHandleIconURI(icon);
  // The handle's value is written in decimal and differs from run to run, so the expected text is
  // computed.
  EXPECT_EQ(L"winHandle:/" + std::to_wstring(reinterpret_cast<std::uintptr_t>(icon)),
            textOf(handle.get()));
  EXPECT_EQ(L"iconfile:///C:/x/y.ico#3",
            textOf(createIconFileURI(String(L"C:\\x\\y.ico"), 3).get()));
  // In a path with a leading double backslash the server becomes the host and the share starts the
  // path. The drive path above has no host, which gives it three slashes.
  P<IURI> shared = createIconFileURI(String(L"\\\\server\\share\\app.ico"), 0);
  EXPECT_EQ(L"server", wide(shared->getHost()));
  EXPECT_EQ(L"iconfile://server/share/app.ico#0", textOf(shared.get()));
}

TEST(IconFactoryTest, StockIconsOfBothColumns) {
  // Rows 0, 8, 10 and 11 are the same in both columns. 12 and -1 lie just outside the list at
  // either end and give the fallback, whose "shell32" without ".dll" tells it apart from row 0.
  const struct {
    int index;
    const wchar_t* windows6;
    const wchar_t* older;
  } cases[] = {
      {0, L"winresicon:shell32.dll,-1", L"winresicon:shell32.dll,-1"},
      {1, L"winresicon:imageres.dll,-2", L"winresicon:shell32.dll,-2"},
      {2, L"winresicon:imageres.dll,-15", L"winresicon:shell32.dll,-3"},
      {3, L"winresicon:imageres.dll,-5", L"winresicon:shell32.dll,-4"},
      {4, L"winresicon:imageres.dll,-4", L"winresicon:shell32.dll,-5"},
      {5, L"winresicon:imageres.dll,-25", L"winresicon:shell32.dll,-18"},
      {6, L"winresicon:imageres.dll,-113", L"winresicon:shell32.dll,-236"},
      {7, L"winresicon:imageres.dll,-1024", L"winresicon:shell32.dll,-44"},
      {8, L"winresicon:shell32.dll,-242", L"winresicon:shell32.dll,-242"},
      {9, L"winresicon:imageres.dll,-61", L"winresicon:shell32.dll,-302"},
      {10, L"winresicon:shell32.dll,-319", L"winresicon:shell32.dll,-319"},
      {11, L"winresicon:explorer.exe,-101", L"winresicon:explorer.exe,-101"},
      {12, L"winresicon:shell32,-1", L"winresicon:shell32,-1"},
      {-1, L"winresicon:shell32,-1", L"winresicon:shell32,-1"},
  };
  // The constructor argument picks the column, so both can be checked on one system.
  CIconFactory windows6(StockIconColumn::kWindows6);
  CIconFactory older(StockIconColumn::kOlder);
  for (const auto& c : cases) {
    CaseLabel label(c.index);
    EXPECT_EQ(c.windows6, textOf(windows6.getStockIconURI(c.index).get()));
    EXPECT_EQ(c.older, textOf(older.getStockIconURI(c.index).get()));
  }
}

TEST(IconFactoryTest, StockIconsWhoseFilesThisSystemHasLoad) {
  // Wine has no imageres.dll and no icon -101 in its explorer.exe, and its
  // ExtractIconExW answers the count for -1: only these load here.
  CIconFactory windows6(StockIconColumn::kWindows6);
  CIconFactory older(StockIconColumn::kOlder);
  for (int index : {8, 10}) {
    CaseLabel label(index);
    EXPECT_TRUE(windows6.loadIcon(windows6.getStockIconURI(index).get()));
  }
  // 8 and 10 name the same resources in both columns and are covered by the loop above. 0 leads to
  // index -1 and 11 to explorer.exe, the two cases ruled out at the top.
  for (int index : {1, 2, 3, 4, 5, 6, 7, 9}) {
    CaseLabel label(index);
    EXPECT_TRUE(older.loadIcon(older.getStockIconURI(index).get()));
  }
}

TEST(IconFactoryTest, LoadsEachSchemeOrSaysWhy) {
  TestFolder folder;
  const std::wstring icoPath = folder / L"test.ico";
  ASSERT_TRUE(writeBytes(icoPath, iconFile()));
  P<IURI> icoFile = getSystem()->pathToURI(String::copyWide(icoPath.c_str()));
  // nullptr passes a default String and L"" a copied empty text, so an absent and an empty
  // fragment are tried separately. Path and host come from the converted file path; only the
  // scheme and the fragment differ from the file URI.
  auto iconFileURI = [icoFile](const wchar_t* fragment) {
    return P<IURI>::adopt(new CURI(String(L"iconfile"), icoFile->getPath(), icoFile->getHost(),
                                   String(), String(), String(),
                                   fragment ? String::copyWide(fragment) : String()));
  };
  wchar_t system[MAX_PATH];
  // A result of 0 means failure and would leave the buffer without a usable path.
  ASSERT_NE(0u, GetSystemDirectoryW(system, MAX_PATH));
  const std::wstring shell32 = std::wstring(system) + L"\\shell32.dll";
  CIconFactory factory;
  runLoadCases(
      factory,
      {
          {"winsysicon 0", [] { return uriOf(L"winsysicon:0"); }, Outcome::kIcon},
          {"winsysicon abc", [] { return uriOf(L"winsysicon:abc"); }, Outcome::kParseError},
          {"winsysicon beyond the list", [] { return uriOf(L"winsysicon:1000000"); },
           Outcome::kLoadError},
          {"winresicon -3", [] { return uriOf(L"winresicon:shell32.dll,-3"); }, Outcome::kIcon},
          {"winresicon without index", [] { return uriOf(L"winresicon:shell32.dll"); },
           Outcome::kIcon},
          {"winresicon bad index", [] { return uriOf(L"winresicon:shell32.dll,abc"); },
           Outcome::kIcon},
          {"winresicon missing file", [] { return uriOf(L"winresicon:no-such-module.dll,0"); },
           Outcome::kResourceError},
          {"iconfile, no fragment", [&] { return iconFileURI(nullptr); }, Outcome::kIcon},
          {"iconfile, empty fragment", [&] { return iconFileURI(L""); }, Outcome::kIcon},
          {"iconfile -1", [&] { return iconFileURI(L"-1"); }, Outcome::kIcon},
          {"iconfile 0", [&] { return iconFileURI(L"0"); }, Outcome::kIcon},
          {"iconfile 5 of a one-icon file", [&] { return iconFileURI(L"5"); }, Outcome::kLoadError},
          {"iconfile of a module, -3",
           [&] { return createIconFileURI(String::copyWide(shell32.c_str()), -3); },
           Outcome::kIcon},
          {"iconfile missing file",
           [&] { return createIconFileURI(String::copyWide((folder / L"none.ico").c_str()), -1); },
           Outcome::kLoadError},
          {"winModRes of the program", [] { return uriOf(L"winModRes:/*101"); }, Outcome::kIcon},
          {"winModRes missing resource", [] { return uriOf(L"winModRes:/*4711"); },
           Outcome::kLoadError},
          {"winModRes bad module", [] { return uriOf(L"winModRes://abc/*101"); },
           Outcome::kParseError},
          {"file URI of an icon file", [&] { return icoFile; }, Outcome::kIcon},
          {"winHandle naming no icon", [] { return uriOf(L"winHandle:/12345670"); },
           Outcome::kLoadError},
          {"winHandle bad number", [] { return uriOf(L"winHandle:/x1"); }, Outcome::kParseError},
      });
}

// The folder of the prefix that Wine maps \\<server>\share to, made for one
// test and removed again without entering any link.
class ScopedShare {
 public:
  ScopedShare(const std::wstring& server, const std::string& content) {
    const char* prefix = std::getenv("WINEPREFIX");
    if (!prefix || !*prefix) return;
    std::wstring unix(prefix, prefix + std::strlen(prefix));
    for (wchar_t& c : unix)
      if (c == L'/') c = L'\\';
    const std::wstring unc = L"Z:" + unix + L"\\dosdevices\\unc";
    // The result is ignored because the unc folder may exist already; the destructor leaves it in
    // place for the same reason.
    CreateDirectoryW(unc.c_str(), nullptr);
    server_ = unc + L"\\" + server;
    share_ = server_ + L"\\share";
    file_ = share_ + L"\\app.ico";
    // The chain stops at the first failure. A server folder that exists already counts as one, so
    // the name passed in has to be unique.
    ready_ = CreateDirectoryW(server_.c_str(), nullptr) &&
             CreateDirectoryW(share_.c_str(), nullptr) && writeBytes(file_, content);
  }
  // Works from the inside out, because RemoveDirectoryW takes only empty folders. If the
  // constructor returned early, the three paths are empty and these calls simply fail.
  ~ScopedShare() {
    DeleteFileW(file_.c_str());
    RemoveDirectoryW(share_.c_str());
    RemoveDirectoryW(server_.c_str());
  }
  // The constructor reports failure in no other way, so this must be checked before the share is
  // used.
  bool ready() const { return ready_; }

 private:
  std::wstring server_, share_, file_;
  bool ready_ = false;
};

TEST(IconFactoryTest, IconFilesOnASharedFolderLoadFromTheShare) {
  const std::wstring server = testing_support::uniqueName(L"iconhost");
  ScopedShare share(server, iconFile());
  ASSERT_TRUE(share.ready()) << "no Wine prefix to map a share in";
  // The network name of the file that ScopedShare wrote through Z:. The load can succeed only if
  // the server survives as the host of the URI.
  const std::wstring path = L"\\\\" + server + L"\\share\\app.ico";
  CIconFactory factory;
  runLoadCases(
      factory,
      {{"whole file", [&] { return createIconFileURI(String::copyWide(path.c_str()), -1); },
        Outcome::kIcon},
       {"icon 0", [&] { return createIconFileURI(String::copyWide(path.c_str()), 0); },
        Outcome::kIcon}});
}

// GetIconInfo fails for a handle that names no icon, which shows whether an icon has been
// destroyed. On success it creates bitmaps that the caller must delete, hence the two owners.
bool isIcon(HICON handle) {
  ICONINFO info = {};
  if (!GetIconInfo(handle, &info)) return false;
  const TOwnedGdiObject<HBITMAP> colour(info.hbmColor);
  const TOwnedGdiObject<HBITMAP> mask(info.hbmMask);
  return true;
}

// The cast to a reference throws std::bad_cast for another class, so a wrong type cannot pass for
// a borrowed handle.
bool ownsHandle(IIcon* icon) { return dynamic_cast<CIcon&>(*icon).ownsHandle(); }

TEST(IconFactoryTest, HandleURIsPassOnOnlyTheHandleTheyHold) {
  CIconFactory factory;
  HICON held = CopyIcon(LoadIconW(nullptr, IDI_APPLICATION));
  ASSERT_TRUE(held);
  P<IURI> uri = createWinHandleIconURI(held);
  // The order matters: the first load takes ownership over from the URI, and the second can then
  // only borrow.
  P<IIcon> first = factory.loadIcon(uri.get());
  P<IIcon> second = factory.loadIcon(uri.get());
  EXPECT_TRUE(ownsHandle(first.get()));
  EXPECT_FALSE(ownsHandle(second.get()));
  // With the URI and the borrower gone, the handle must still be alive, because first is now its
  // one owner.
  uri = nullptr;
  second = nullptr;
  EXPECT_TRUE(isIcon(dynamic_cast<IWin32Icon&>(*first).getHandle()));

  const OwnedIcon mine(CopyIcon(LoadIconW(nullptr, IDI_APPLICATION)));
  ASSERT_TRUE(mine);
  // A URI made from text merely states a number and owns nothing, so the icon borrows the handle
  // and mine still has to destroy it.
  P<IIcon> borrowed = factory.loadIcon(
      uriOf(L"winHandle:/" + std::to_wstring(reinterpret_cast<std::uintptr_t>(mine.get()))).get());
  EXPECT_EQ(mine.get(), dynamic_cast<IWin32Icon&>(*borrowed).getHandle());
  borrowed = nullptr;
  EXPECT_TRUE(isIcon(mine.get()));
}

// An "embeddedresourceicon" URI of a record written as given.
P<IURI> embedded(std::int32_t width, std::int32_t height, const std::string& pixels) {
  // The record is the width and the height in 4 bytes each, then the pixels, all as base64 in the
  // URI's path. Nothing checks that they agree, so a test can write impossible sizes: embedded(0,
  // 16, "") holds just 8 bytes.
  P<CStringOutStream> text = P<CStringOutStream>::adopt(new CStringOutStream(0));
  {
    CBase64OutStream out(text);
    out.writeAll(&width, 4);
    out.writeAll(&height, 4);
    if (!pixels.empty()) out.writeAll(pixels.data(), static_cast<int>(pixels.size()));
    // Base64 takes bytes in groups of three, and the 8 bytes of the sizes do not fill whole
    // groups. The rest must be out before the text is read below.
    out.flush();
  }
  return P<IURI>::adopt(new CURI(String(L"embeddedresourceicon"), text->getString(), String(),
                                 String(), String(), String(), String()));
}

// The icon's colour pixels, top row first, 32 bits each.
std::vector<std::uint32_t> colourPixels(IIcon* icon) {
  ICONINFO info = {};
  // The empty list returned on failure cannot equal a picture that has pixels, so the comparison
  // in the test fails.
  if (!GetIconInfo(dynamic_cast<IWin32Icon&>(*icon).getHandle(), &info)) return {};
  const TOwnedGdiObject<HBITMAP> colour(info.hbmColor);
  const TOwnedGdiObject<HBITMAP> mask(info.hbmMask);
  IconSize size = icon->getSize();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width * size.height));
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = size.width;
  // The negative height asks for the top row first; a positive one would deliver the rows from the
  // bottom up.
  format.bmiHeader.biHeight = -size.height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  // Rows of 32-bit pixels need no padding, so the vector fits exactly: 16 x 16 pixels take 1024
  // bytes.
  GetDIBits(ScopedScreenDC().get(), info.hbmColor, 0, size.height, pixels.data(), &format,
            DIB_RGB_COLORS);
  return pixels;
}

TEST(IconFactoryTest, EmbeddedIconsRoundTrip) {
  CIconFactory factory;
  std::vector<std::uint32_t> picture(16 * 16);
  // No two pixels are alike, so swapped rows or columns show up: pixel 1 is 0xFF010203 and pixel
  // 16, the first of row two, 0xFF102030. For i = 255 the product passes 24 bits, but the OR keeps
  // alpha at FF.
  for (std::size_t i = 0; i < picture.size(); ++i)
    picture[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203u);
  // 64 is the length of a row in bytes, and the width follows from it: 64 / 4 = 16 pixels.
  P<IIcon> icon = factory.loadIcon(factory.createEmbeddedIconURI(picture.data(), 64, 16).get());
  EXPECT_EQ(16, icon->getSize().width);
  EXPECT_EQ(16, icon->getSize().height);
  EXPECT_EQ(picture, colourPixels(icon.get()));

  // Upwards: the row at the pointer, then the one 64 bytes below it.
  const std::uint32_t* last = picture.data() + 15 * 16;
  P<IIcon> twoRows = factory.loadIcon(factory.createEmbeddedIconURI(last, -64, 2).get());
  EXPECT_EQ(16, twoRows->getSize().width);
  EXPECT_EQ(2, twoRows->getSize().height);
  // Pixels 240 to 255 come first, then 224 to 239.
  std::vector<std::uint32_t> expected(last, last + 16);
  expected.insert(expected.end(), last - 16, last);
  EXPECT_EQ(expected, colourPixels(twoRows.get()));
}

TEST(IconFactoryTest, EmbeddedIconsOfUnusableSizesAreLoadErrors) {
  CIconFactory factory;
  // The temporary string lives until the end of this statement, which covers the call that reads
  // its pixels.
  P<IURI> good = factory.createEmbeddedIconURI(std::string(16 * 16 * 4, '\x7F').data(), 64, 16);
  std::wstring goodPath = wide(good->getPath());
  // 40 base64 characters decode to 30 bytes: the 8 bytes of the sizes and 22 of the 1024 pixel
  // bytes.
  P<IURI> cut = P<IURI>::adopt(new CURI(String(L"embeddedresourceicon"),
                                        String::copyWide(goodPath.substr(0, 40).c_str()), String(),
                                        String(), String(), String(), String()));
  // Width -16 comes with a full 1024 bytes of pixels, so its sign must cause the error. The cut
  // text still loads, so missing pixels alone are no error, and the rows with 70000 must fail for
  // their size.
  const struct {
    const char* name;
    P<IURI> uri;
    Outcome outcome;
  } cases[] = {
      {"empty text", uriOf(L"embeddedresourceicon:"), Outcome::kLoadError},
      {"width 0", embedded(0, 16, ""), Outcome::kLoadError},
      {"width -16", embedded(-16, 16, std::string(1024, '\0')), Outcome::kLoadError},
      {"width 70000", embedded(70000, 16, ""), Outcome::kLoadError},
      {"height 70000", embedded(16, 70000, ""), Outcome::kLoadError},
      {"text cut short", cut, Outcome::kIcon},
  };
  for (const auto& c : cases) {
    CaseLabel label(c.name);
    EXPECT_EQ(static_cast<int>(c.outcome), static_cast<int>(loadOutcome(factory, c.uri.get())));
  }
}

TEST(IconTest, SizesOfColourMonochromeAndBrokenIcons) {
  std::vector<BYTE> andMask(32 * 32 / 8, 0xFF);
  std::vector<BYTE> xorMask(32 * 32 / 8, 0x00);
  // Windows describes a monochrome icon without a colour bitmap and with both masks stacked in one
  // bitmap, here 64 rows high. Taking that height as it stands would give 64 instead of 32.
  HICON mono = CreateIcon(GetModuleHandleW(nullptr), 32, 32, 1, 1, andMask.data(), xorMask.data());
  ASSERT_TRUE(mono);
  CIcon monochrome(mono, IconOwnership::kOwned);
  EXPECT_EQ(32, monochrome.getSize().width);
  EXPECT_EQ(32, monochrome.getSize().height);

  // Borrowed, because the value names no icon and there is nothing to destroy. The size must come
  // back as 0 x 0.
  CIcon broken(reinterpret_cast<HICON>(std::uintptr_t{0x1234560}), IconOwnership::kBorrowed);
  EXPECT_EQ(0, broken.getSize().width);
  EXPECT_EQ(0, broken.getSize().height);
}

TEST(IconFactoryTest, OneProcessWideFactory) {
  // Two separate calls have to return the same object, not merely equal ones.
  EXPECT_EQ(getIconFactory().get(), getIconFactory().get());
  EXPECT_TRUE(getIconFactory()->loadIcon(createSysIconURI(0).get()));
}

}  // namespace
}  // namespace win32
}  // namespace quon
