#include "quon/win32/window/CMessageWindow.h"

#include "quon/core/Cast.h"
#include "quon/core/errors/CError.h"
#include "quon/core/localizer/Localize.h"
#include "quon/gui/LibraryConstants.h"
#include "quon/win32/internal/WideText.h"

namespace quon {
namespace win32 {

namespace {

LRESULT defaultAnswer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(DefWindowProcW, window, message, wParam, lParam);
}

}  // namespace

CMessageWindow::CMessageWindow(HWND owner) : window_(nullptr) {
  registerWindowClass();
  window_ = CreateWindowExW(0, internal::WideText(kMessageWindowClassName).get(), L"", WS_POPUP, 0,
                            0, 0, 0, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window_) {
    throw CError(localize("quon.gui.win32.CreateWindowError", L"Error creating window."), String());
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CMessageWindow::~CMessageWindow() {
  // Comes first so that listeners still find a valid handle. Parts of a derived class are already
  // destroyed by now, so listeners may use only what this class offers.
  notifyDestructListeners();
  // Mend: the messages of the window's end reach no half-destroyed object;
  // and DestroyWindow refuses a window of another thread (error 5), which
  // the plain steps would leave behind, so that thread is asked to close it.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  // DestroyWindow refuses a window of another thread (error 5).
  if (!DestroyWindow(window_) && IsWindow(window_)) PostMessageW(window_, WM_CLOSE, 0, 0);
  window_ = nullptr;
}

LRESULT CMessageWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  notifyMessageListeners(message, wParam, lParam);
  return defaultAnswer(window_, message, wParam, lParam);
}

void CMessageWindow::addMessageListener(IMessageListener* listener) {
  messageListeners_.add(listener);
}

bool CMessageWindow::removeMessageListener(IMessageListener* listener) {
  return messageListeners_.remove(listener);
}

void CMessageWindow::addDestructListener(IObjectDestructListener* listener) {
  destructListeners_.add(listener);
}

bool CMessageWindow::removeDestructListener(IObjectDestructListener* listener) {
  return destructListeners_.remove(listener);
}

void CMessageWindow::postMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageW(window_, message, wParam, lParam);
}

void CMessageWindow::registerWindowClass() {
  const internal::WideText name(kMessageWindowClassName);
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = &CMessageWindow::windowProcedure;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5));
  windowClass.lpszClassName = name.get();
  RegisterClassW(&windowClass);
}

void CMessageWindow::notifyMessageListeners(UINT message, WPARAM wParam, LPARAM lParam) {
  messageListeners_.forEachFromLast(
      [&](IMessageListener& listener) { listener.onMessage(message, wParam, lParam); });
}

void CMessageWindow::notifyDestructListeners() {
  P<IBase> self(mustCast<IBase>(this));
  destructListeners_.forEachFromLast(
      [&](IObjectDestructListener& listener) { listener.onObjectDestruct(self.get()); });
}

LRESULT CALLBACK CMessageWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
  // Null until the constructor has stored the object: messages sent while
  // the window is made.
  auto* self = reinterpret_cast<CMessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // This path also completes a posted WM_CLOSE after the object is gone, since DefWindowProcW
  // answers it by destroying the window.
  if (!self) return defaultAnswer(window, message, wParam, lParam);
  return self->handleMessage(message, wParam, lParam);
}

}  // namespace win32
}  // namespace quon
