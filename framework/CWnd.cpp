#include "framework/CWnd.h"

#include <cwchar>

#include "framework/Afx.h"
#include "framework/CWinApp.h"

namespace {

// Where a window keeps the address of its object.
constexpr wchar_t kObjectProperty[] = L"Framework.CWnd";

// The object whose window this thread is creating, until the window's first
// message attaches it. Messages reach a new window before CreateWindowExW
// returns its handle, so the handle cannot be attached any other way.
thread_local CWnd* t_windowUnderCreation = nullptr;

// The module of the framework's code, which owns the classes it registers.
extern "C" IMAGE_DOS_HEADER __ImageBase;
HINSTANCE FrameworkModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

}  // namespace

CWnd::~CWnd() {
  if (!m_hWnd) return;
  const HWND window = m_hWnd;
  Detach();
  ::DestroyWindow(window);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menu) {
  t_windowUnderCreation = this;
  const HWND window = ::CreateWindowExW(exStyle, className, windowName, style, x, y, width, height,
                                        parent, menu, FrameworkModule(), nullptr);
  // Still set when no message reached the procedure.
  t_windowUnderCreation = nullptr;
  return window != nullptr;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

CWnd* CWnd::FromHandlePermanent(HWND window) {
  return window ? static_cast<CWnd*>(GetPropW(window, kObjectProperty)) : nullptr;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  HWND over = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
  if (over && (!IsWindowVisible(over) || IsIconic(over))) over = nullptr;

  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(over ? over : m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT area = monitor.rcWork;
  RECT centreOf = area;
  if (over) ::GetWindowRect(over, &centreOf);

  RECT self;
  ::GetWindowRect(m_hWnd, &self);
  const int width = self.right - self.left;
  const int height = self.bottom - self.top;
  int x = (centreOf.left + centreOf.right) / 2 - width / 2;
  int y = (centreOf.top + centreOf.bottom) / 2 - height / 2;
  // Inside the work area; its top left corner wins when the window is larger.
  if (x + width > area.right) x = area.right - width;
  if (x < area.left) x = area.left;
  if (y + height > area.bottom) y = area.bottom - height;
  if (y < area.top) y = area.top;
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height,
                        flags);
}

void CWnd::GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

int CWnd::OnCreate(CREATESTRUCTW* createStruct) {
  return static_cast<int>(DefWindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(createStruct)));
}

void CWnd::OnPaint() { DefWindowProc(WM_PAINT, 0, 0); }

void CWnd::PostNcDestroy() {}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

void CWnd::Attach(HWND window) {
  m_hWnd = window;
  SetPropW(window, kObjectProperty, this);
}

void CWnd::Detach() {
  RemovePropW(m_hWnd, kObjectProperty);
  m_hWnd = nullptr;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam));
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_COMMAND: {
      // The application's message map handles the commands of every window.
      CWinApp* app = AfxGetApp();
      if (app && app->OnCommand(wParam, lParam)) return 0;
      return DefWindowProc(message, wParam, lParam);
    }
    case WM_NCDESTROY: {
      const LRESULT result = DefWindowProc(message, wParam, lParam);
      Detach();
      PostNcDestroy();  // may delete this object
      return result;
    }
    default:
      return DefWindowProc(message, wParam, lParam);
  }
}

LRESULT CALLBACK CWnd::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = FromHandlePermanent(window);
  if (!object && t_windowUnderCreation) {
    object = t_windowUnderCreation;
    t_windowUnderCreation = nullptr;
    object->Attach(window);
  }
  if (!object) return ::DefWindowProcW(window, message, wParam, lParam);
  return object->WindowProc(message, wParam, lParam);
}

CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  // One class per set of attributes, named after them.
  wchar_t name[96];
  swprintf(name, sizeof(name) / sizeof(name[0]), L"Framework:%p:%x:%p:%p:%p",
           static_cast<void*>(FrameworkModule()), classStyle, static_cast<void*>(cursor),
           static_cast<void*>(background), static_cast<void*>(icon));
  WNDCLASSW known;
  if (GetClassInfoW(FrameworkModule(), name, &known)) return CString(name);

  WNDCLASSW windowClass = {};
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = CWnd::WindowProcedure;
  windowClass.hInstance = FrameworkModule();
  windowClass.hIcon = icon;
  windowClass.hCursor = cursor;
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  // Another thread may have registered it since.
  const bool registered =
      RegisterClassW(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return registered ? CString(name) : CString();
}
