#ifndef FRAMEWORK_CWND_H
#define FRAMEWORK_CWND_H

#include <windows.h>

#include "framework/CString.h"

// A window of the framework. From the window's first message to its
// WM_NCDESTROY the object is attached to it, and the framework's window
// procedure hands the window's messages to the object's virtual handlers:
// WM_CREATE to OnCreate, WM_PAINT to OnPaint, WM_COMMAND to the
// application's message map (CWinApp::OnCommand); every other message, and a
// command no map handles, gets the system's default handling. A window
// belongs to the thread that created it.
class CWnd {
 public:
  CWnd() = default;
  // Destroys a window that still exists, without calling its handlers.
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Creates the window, of a class from AfxRegisterWndClass, and attaches
  // it. Answers whether the window exists. A window destroyed while it was
  // being created (OnCreate answered -1, say) has already run PostNcDestroy,
  // which may have deleted this object: after a false answer, touch it only
  // if it cannot have deleted itself.
  BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                int x, int y, int width, int height, HWND parent, HMENU menu);

  // Destroys the window. PostNcDestroy runs before this returns and may
  // delete the object. FALSE when there is no window or it cannot be
  // destroyed.
  BOOL DestroyWindow();

  // The object attached to |window|, or null.
  static CWnd* FromHandlePermanent(HWND window);

  HWND GetSafeHwnd() const { return m_hWnd; }

  // Centres a top-level window over |alternateOwner|, else over its owner
  // when that is visible, else in the work area of its monitor, keeping it
  // inside that work area.
  void CenterWindow(CWnd* alternateOwner = nullptr);

  // ::SetWindowPos with |insertAfter|'s window (null: none).
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
  void GetWindowRect(RECT* rect) const;
  // Paints what is invalid at once, without waiting for the message loop.
  void UpdateWindow();

  HWND m_hWnd = nullptr;

 protected:
  // WM_CREATE: 0 goes on with the creation, -1 fails it. The default is the
  // system's handling.
  virtual int OnCreate(CREATESTRUCTW* createStruct);
  // WM_PAINT. The default is the system's handling, which validates the
  // window.
  virtual void OnPaint();
  // Runs after the window has handled WM_NCDESTROY and the object has been
  // detached from it: the framework's last use of the object, so an object
  // that owns itself may delete itself here. The default does nothing.
  virtual void PostNcDestroy();

  // The system's handling of a message.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  friend CString AfxRegisterWndClass(UINT, HCURSOR, HBRUSH, HICON);

  // The window procedure of every class AfxRegisterWndClass registers.
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  void Attach(HWND window);
  void Detach();
  // Routes one message of the attached window to its handler.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
};

// The name of a window class of this framework with the given class style,
// cursor, background brush and icon (null: none), registered on the first
// request. Windows of such a class deliver their messages to their CWnd.
// Empty when the class cannot be registered.
CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);

#endif  // FRAMEWORK_CWND_H
