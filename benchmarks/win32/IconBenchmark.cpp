// Icon loading against the system calls behind it.
#include <benchmark/benchmark.h>
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/core/P.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/icon/IconURIs.h"

namespace {

using quon::P;

// The list holds only a few entries under Wine; entry 0 always exists.
constexpr int kSysIcon = 0;

// The list belongs to the system, so callers must not destroy it. The program's own path is asked
// about because that file is sure to exist.
HIMAGELIST smallImageList() {
  wchar_t program[2000];
  GetModuleFileNameW(nullptr, program, 2000);
  SHFILEINFOW record = {};
  return reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoW(program, 0, &record, sizeof record, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

void BM_LoadSysIcon(benchmark::State& state) {
  P<quon::IURI> uri = quon::win32::createSysIconURI(kSysIcon);
  const P<quon::IIconFactory>& factory = quon::getIconFactory();
  // URI and factory are ready beforehand, so a pass covers the load and the release of the P it
  // returns.
  for (auto _ : state) benchmark::DoNotOptimize(factory->loadIcon(uri.get()).get());
}
BENCHMARK(BM_LoadSysIcon);

void BM_ImageListGetIcon(benchmark::State& state) {
  HIMAGELIST list = smallImageList();
  for (auto _ : state) {
    HICON icon = ImageList_GetIcon(list, kSysIcon, ILD_TRANSPARENT);
    benchmark::DoNotOptimize(icon);
    // ImageList_GetIcon makes a new icon that the caller owns; without this each pass would leak a
    // handle.
    DestroyIcon(icon);
  }
}
BENCHMARK(BM_ImageListGetIcon);
BENCH_RATIO(BM_LoadSysIcon, BM_ImageListGetIcon, 1.2);

// Builds 256 opaque pixels. Pixel 1 is 0xFF030201; from pixel 86 the product spills past 24 bits,
// but the OR forces alpha to 0xFF all the same.
std::vector<std::uint32_t> picture() {
  std::vector<std::uint32_t> pixels(16 * 16);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x030201u);
  return pixels;
}

void BM_EmbeddedIconURIAndLoad(benchmark::State& state) {
  const std::vector<std::uint32_t> pixels = picture();
  const P<quon::IIconFactory>& factory = quon::getIconFactory();
  for (auto _ : state) {
    P<quon::IURI> uri = factory->createEmbeddedIconURI(pixels.data(), 64, 16);
    benchmark::DoNotOptimize(factory->loadIcon(uri.get()).get());
  }
}
BENCHMARK(BM_EmbeddedIconURIAndLoad);

void BM_DIBSectionIcon(benchmark::State& state) {
  const std::vector<std::uint32_t> pixels = picture();
  for (auto _ : state) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 16;
    // A negative height puts the top row first, so the pixels can be copied in one block.
    info.bmiHeader.biHeight = -16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
    // 256 pixels of 4 bytes fill the 1024-byte section exactly; its memory goes with the bitmap,
    // so this must precede DeleteObject.
    std::memcpy(bits, pixels.data(), pixels.size() * 4);
    ICONINFO icon = {};
    icon.fIcon = TRUE;
    icon.hbmMask = mask;
    icon.hbmColor = section;
    // The icon gets copies of both bitmaps, so section and mask remain ours to delete.
    HICON handle = CreateIconIndirect(&icon);
    benchmark::DoNotOptimize(handle);
    DeleteDC(dc);
    DeleteObject(section);
    DeleteObject(mask);
    DestroyIcon(handle);
  }
}
BENCHMARK(BM_DIBSectionIcon);
BENCH_RATIO(BM_EmbeddedIconURIAndLoad, BM_DIBSectionIcon, 1.5);

}  // namespace
