#ifndef TESTS_SUPPORT_SCREEN_H
#define TESTS_SUPPORT_SCREEN_H

#include <windows.h>

#include <cstdint>
#include <vector>

namespace testing_support {

// Pixels as 0x00RRGGBB, row 0 at the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  bool empty() const { return pixels.empty(); }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// What the screen shows inside |rect|; empty when it cannot be read.
Picture captureScreen(const RECT& rect);

// Bitmap resource |id| of |module| (which may be loaded as a data file);
// empty when there is none.
Picture loadBitmapPicture(HMODULE module, int id);

// How far apart two pictures of one size are: the mean difference of their
// colour channels at every |step|-th pixel of every |step|-th row, from 0
// (equal) to 255. Pictures of different sizes are 255 apart.
double difference(const Picture& a, const Picture& b, int step = 4);

// The visible top-level pop-up windows (no caption, no border) of process
// |processId| whose window is |width| by |height| pixels.
std::vector<HWND> findPopups(DWORD processId, int width, int height);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SCREEN_H
