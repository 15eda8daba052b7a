#include "tests/support/Screen.h"

#include <cstdlib>

#include "tests/support/Owners.h"

namespace testing_support {

namespace {

// The pixels of |bitmap| through a 32-bit top-down copy.
Picture readBitmap(HBITMAP bitmap) {
  Picture picture;
  BITMAP info = {};
  if (!GetObjectW(bitmap, sizeof(info), &info)) return picture;
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = info.bmWidth;
  format.bmiHeader.biHeight = -info.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  const int rows = GetDIBits(ScopedScreenDC().get(), bitmap, 0, info.bmHeight, pixels.data(),
                             &format, DIB_RGB_COLORS);
  if (rows != info.bmHeight) return picture;
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  picture.width = info.bmWidth;
  picture.height = info.bmHeight;
  picture.pixels = std::move(pixels);
  return picture;
}

int channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// The criteria and the result list of one search, handed to CheckPopup through the LPARAM of
// EnumWindows.
struct PopupSearch {
  DWORD processId;
  int width;
  int height;
  std::vector<HWND> found;
};

BOOL CALLBACK checkPopup(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<PopupSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  RECT rect;
  if (owner == search->processId && IsWindowVisible(window) && (style & WS_POPUP) &&
      !(style & (WS_CAPTION | WS_THICKFRAME)) && GetWindowRect(window, &rect) &&
      rect.right - rect.left == search->width && rect.bottom - rect.top == search->height) {
    search->found.push_back(window);
  }
  return TRUE;
}

}  // namespace

Picture captureScreen(const RECT& rect) {
  Picture picture;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const ScopedScreenDC screen;
  const OwnedMemoryDC memory(CreateCompatibleDC(screen.get()));
  const TOwnedGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  HGDIOBJ previous = SelectObject(memory.get(), bitmap.get());
  const bool copied =
      BitBlt(memory.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY);
  SelectObject(memory.get(), previous);
  if (copied) picture = readBitmap(bitmap.get());
  return picture;
}

Picture loadBitmapPicture(HMODULE module, int id) {
  Picture picture;
  const TOwnedGdiObject<HBITMAP> bitmap(static_cast<HBITMAP>(
      LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  if (!bitmap) return picture;
  picture = readBitmap(bitmap.get());
  return picture;
}

double difference(const Picture& a, const Picture& b, int step) {
  if (a.width != b.width || a.height != b.height || a.empty()) return 255.0;
  double sum = 0.0;
  long samples = 0;
  for (int y = step / 2; y < a.height; y += step) {
    for (int x = step / 2; x < a.width; x += step) {
      for (int shift : {0, 8, 16}) {
        sum += std::abs(channel(a.at(x, y), shift) - channel(b.at(x, y), shift));
        ++samples;
      }
    }
  }
  return sum / samples;
}

std::vector<HWND> findPopups(DWORD processId, int width, int height) {
  PopupSearch search = {processId, width, height, {}};
  EnumWindows(checkPopup, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace testing_support
