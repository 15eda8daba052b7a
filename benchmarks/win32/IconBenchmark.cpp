// Icon loading against the system calls behind it.
#include <windows.h>
#include <benchmark/benchmark.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/win32/Handles.h"
#include "benchmarks/win32/Icons.h"
#include "quon/core/P.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/icon/IconURIs.h"

namespace {

using quon::P;

// The list holds only a few entries under Wine; entry 0 always exists.
constexpr int kSysIcon = 0;

bench::ScopedIcon imageListIcon(HIMAGELIST list) {
  return bench::ScopedIcon(ImageList_GetIcon(list, kSysIcon, ILD_TRANSPARENT));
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
  HIMAGELIST list = bench::smallImageList();
  for (auto _ : state) benchmark::DoNotOptimize(imageListIcon(list).get());
}
BENCHMARK(BM_ImageListGetIcon);
BENCH_RATIO(BM_LoadSysIcon, BM_ImageListGetIcon, 1.2);
BENCH_SAME_OUTPUT(
    BM_LoadSysIcon, BM_ImageListGetIcon,
    [] {
      return bench::iconPicture(
          quon::getIconFactory()->loadIcon(quon::win32::createSysIconURI(kSysIcon).get()));
    },
    [] { return bench::iconPicture(imageListIcon(bench::smallImageList()).get()); });

// Builds 256 opaque pixels. Pixel 1 is 0xFF030201; from pixel 86 the product spills past 24 bits,
// but the OR forces alpha to 0xFF all the same.
std::vector<std::uint32_t> picture() {
  std::vector<std::uint32_t> pixels(16 * 16);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x030201u);
  return pixels;
}

P<quon::IIcon> embeddedIcon(quon::IIconFactory& factory, const std::vector<std::uint32_t>& pixels) {
  P<quon::IURI> uri = factory.createEmbeddedIconURI(pixels.data(), 64, 16);
  return factory.loadIcon(uri.get());
}

// The icon made as the factory makes an embedded one, without the URI.
bench::ScopedIcon dibSectionIcon(const std::vector<std::uint32_t>& pixels) {
  BITMAPINFO info = bench::topDownFormat(16, 16);
  const bench::ScopedMemoryDC dc(CreateCompatibleDC(nullptr));
  void* bits = nullptr;
  const bench::ScopedBitmap section(
      CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const bench::ScopedBitmap mask(CreateBitmap(16, 16, 1, 1, nullptr));
  std::memcpy(bits, pixels.data(), pixels.size() * 4);
  ICONINFO icon = {};
  icon.fIcon = TRUE;
  icon.hbmMask = mask.get();
  icon.hbmColor = section.get();
  return bench::ScopedIcon(CreateIconIndirect(&icon));
}

void BM_EmbeddedIconURIAndLoad(benchmark::State& state) {
  const std::vector<std::uint32_t> pixels = picture();
  const P<quon::IIconFactory>& factory = quon::getIconFactory();
  for (auto _ : state) benchmark::DoNotOptimize(embeddedIcon(*factory, pixels).get());
}
BENCHMARK(BM_EmbeddedIconURIAndLoad);

void BM_DIBSectionIcon(benchmark::State& state) {
  const std::vector<std::uint32_t> pixels = picture();
  for (auto _ : state) benchmark::DoNotOptimize(dibSectionIcon(pixels).get());
}
BENCHMARK(BM_DIBSectionIcon);
BENCH_RATIO(BM_EmbeddedIconURIAndLoad, BM_DIBSectionIcon, 1.5);
BENCH_SAME_OUTPUT(
    BM_EmbeddedIconURIAndLoad, BM_DIBSectionIcon,
    [] { return bench::iconPicture(embeddedIcon(*quon::getIconFactory(), picture())); },
    [] { return bench::iconPicture(dibSectionIcon(picture()).get()); });

}  // namespace
