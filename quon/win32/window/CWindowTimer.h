#ifndef QUON_WIN32_WINDOW_CWINDOWTIMER_H
#define QUON_WIN32_WINDOW_CWINDOWTIMER_H

#include "quon/core/containers/TFrailArray.h"
#include "quon/win32/window/CMessageWindow.h"

namespace quon {
namespace win32 {

// A message window that runs one Windows timer (id 17) and tells its
// listeners on every tick. Ticks that piled up while the thread was busy
// are dropped: one tick tells each listener once. Like every message window
// it belongs to the thread that made it.
//
//   P<CWindowTimer> timer = P<CWindowTimer>::adopt(new CWindowTimer(nullptr, 20));
//   timer->addTimerListener(listener);
//   timer->start();  // listener->onTimer(timer) about every 20 ms, once pumped
class CWindowTimer : public CMessageWindow {
 public:
  // The id of the Windows timer, and the wParam of its WM_TIMER.
  static constexpr UINT_PTR kTimerId = 17;

  class ITimerListener : public virtual IBase {
   public:
    virtual void onTimer(CWindowTimer* timer) = 0;
  };

  // A stopped timer; an |interval| other than 0 goes through setInterval.
  CWindowTimer(HWND owner, int interval);
  ~CWindowTimer() override;

  // Milliseconds between ticks; 0 asks Windows for its shortest interval.
  // A running timer restarts with it. A negative value raises
  // CInvalidArgError ("window timer intervals have to be >=0") and changes
  // nothing.
  void setInterval(int milliseconds);
  int getInterval() const noexcept { return interval_; }

  // Stops, then starts the Windows timer; a failed SetTimer leaves it
  // stopped.
  void start();
  // Kills the Windows timer when running, then removes every WM_TIMER
  // queued for the window.
  void stop();
  bool isRunning() const noexcept { return runningId_ != 0; }

  // Drops the WM_TIMERs queued for the window, then tells the listeners,
  // last to first.
  void tick();

  // Appends a bare entry: the listener must be removed before it goes.
  void addTimerListener(ITimerListener* listener);
  bool removeTimerListener(ITimerListener* listener);

  // A WM_TIMER of the running timer ticks; every message then goes on to
  // the message listeners.
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void dropQueuedTicks();

  int interval_;
  UINT_PTR runningId_;
  TFrailArray<ITimerListener> timerListeners_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_WINDOW_CWINDOWTIMER_H
