#ifndef FRAMEWORK_CBITMAP_H
#define FRAMEWORK_CBITMAP_H

#include <windows.h>

// A bitmap, deleted when the object goes.
class CBitmap {
 public:
  CBitmap() = default;
  ~CBitmap();
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // Loads bitmap resource |id| of the program (AfxGetResourceHandle), in
  // the display's format, in place of the bitmap held. False when there is
  // no such resource.
  BOOL LoadBitmap(UINT id);

  // Fills |bitmap| with the bitmap's size and format; answers the number of
  // bytes written, 0 without a bitmap.
  int GetBitmap(BITMAP* bitmap) const;

  BOOL DeleteObject();

  HBITMAP GetSafeHandle() const { return handle_; }

 private:
  HBITMAP handle_ = nullptr;
};

#endif  // FRAMEWORK_CBITMAP_H
