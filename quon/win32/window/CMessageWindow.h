#ifndef QUON_WIN32_WINDOW_CMESSAGEWINDOW_H
#define QUON_WIN32_WINDOW_CMESSAGEWINDOW_H

#include <windows.h>

#include "quon/core/CObject.h"
#include "quon/core/IObjectDestructListener.h"
#include "quon/core/containers/TFrailArray.h"

namespace quon {
namespace win32 {

// A hidden pop-up window of size 0 whose only job is to receive messages
// and hand them to listeners. Windows delivers a window's messages only to
// the thread that made it, so the object belongs to that thread: listeners
// are added, told and removed there, without a lock.
//
//   P<CMessageWindow> window = P<CMessageWindow>::adopt(new CMessageWindow(nullptr));
//   window->addMessageListener(listener);
//   window->postMessage(WM_USER, 1, 2);  // listener->onMessage(WM_USER, 1, 2) once pumped
class CMessageWindow : public CObject {
 public:
  class IMessageListener : public virtual IBase {
   public:
    // Every message the window gets; the window's answer to Windows does
    // not depend on it.
    virtual void onMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  };

  // Registers the window class and makes the window, owned by |owner| (may
  // be null). Raises CError "Error creating window." when Windows makes
  // none (under Wine: no X display).
  explicit CMessageWindow(HWND owner);
  CMessageWindow(const CMessageWindow&) = delete;
  CMessageWindow& operator=(const CMessageWindow&) = delete;
  // Tells the destruct listeners, then destroys the window. The window is
  // cut loose from the object first, so that a window that cannot be
  // destroyed here (made by another thread) never calls into the freed
  // object; that one is sent WM_CLOSE, which its own thread turns into its
  // destruction.
  ~CMessageWindow() override;

  // The window procedure's answer: tells the message listeners, then
  // DefWindowProcW's result.
  virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // Appends a bare entry: the listener is not kept alive and must be
  // removed before it goes.
  void addMessageListener(IMessageListener* listener);
  // Removes the listener's first entry; true when there was one.
  bool removeMessageListener(IMessageListener* listener);
  // Appends a bare entry for a listener told once, with the window, when
  // the window is destroyed.
  void addDestructListener(IObjectDestructListener* listener);
  bool removeDestructListener(IObjectDestructListener* listener);

  // PostMessageW to the window; a failure is not reported.
  void postMessage(UINT message, WPARAM wParam, LPARAM lParam);

  HWND getHandle() const noexcept { return window_; }

  // Registers the window class "quon.win32.CMessageWindow.WindowClass"; a
  // failure (the class exists already) is ignored, so every window calls
  // it.
  static void registerWindowClass();

 protected:
  // Tells the message listeners, last to first.
  void notifyMessageListeners(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void notifyDestructListeners();

  HWND window_;
  TFrailArray<IMessageListener> messageListeners_;
  TFrailArray<IObjectDestructListener> destructListeners_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_WINDOW_CMESSAGEWINDOW_H
