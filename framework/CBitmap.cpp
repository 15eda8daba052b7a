/*
 * Keeps at most one GDI bitmap handle: loading and destruction both go through DeleteObject, which
 * clears the handle so it is freed only once.
 */
#include "framework/CBitmap.h"

#include "framework/Afx.h"

CBitmap::~CBitmap() { DeleteObject(); }

BOOL CBitmap::LoadBitmap(UINT id) {
  DeleteObject();
  handle_ = ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
  return handle_ != nullptr;
}

int CBitmap::GetBitmap(BITMAP* bitmap) const {
  return handle_ ? GetObjectW(handle_, sizeof(BITMAP), bitmap) : 0;
}

BOOL CBitmap::DeleteObject() {
  if (!handle_) return FALSE;
  const BOOL deleted = ::DeleteObject(handle_);
  handle_ = nullptr;
  return deleted;
}
