#ifndef FRAMEWORK_CDC_H
#define FRAMEWORK_CDC_H

#include <windows.h>

class CBitmap;
class CWnd;

// A device context. It owns its handle when it made it itself
// (CreateCompatibleDC) and deletes it when it goes; CPaintDC and CClientDC
// borrow theirs from a window for their own lifetime.
class CDC {
 public:
  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Makes a memory context compatible with |dc| (null: with the screen).
  BOOL CreateCompatibleDC(CDC* dc);
  // Deletes a context made by CreateCompatibleDC.
  BOOL DeleteDC();

  HDC GetSafeHdc() const { return m_hDC; }

  // Selects |bitmap| (or |object|) and answers the object of its kind that
  // was selected before, to be selected back; null on failure.
  HGDIOBJ SelectObject(CBitmap* bitmap);
  HGDIOBJ SelectObject(HGDIOBJ object);

  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
              DWORD rop);

  HDC m_hDC = nullptr;
};

// The paint context of a window while it handles WM_PAINT: BeginPaint when
// made, EndPaint when it goes.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps = {};

 private:
  HWND window_;
};

// The context of a window's client area outside WM_PAINT: GetDC when made,
// ReleaseDC when it goes.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* window);
  ~CClientDC() override;

 private:
  HWND window_;
};

#endif  // FRAMEWORK_CDC_H
