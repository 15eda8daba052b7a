#include "quon/win32/window/CWindowTimer.h"

#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/localizer/Localize.h"

namespace quon {
namespace win32 {

CWindowTimer::CWindowTimer(HWND owner, int interval)
    : CMessageWindow(owner), interval_(0), runningId_(0) {
  if (interval != 0) setInterval(interval);
}

// Must happen here, while the handle is valid: the base destructor destroys the window.
CWindowTimer::~CWindowTimer() { stop(); }

void CWindowTimer::setInterval(int milliseconds) {
  if (milliseconds < 0) {
    throw CInvalidArgError(localize("quon.win32.CWindowTimer.IntervalGEZero",
                                    L"window timer intervals have to be >=0"),
                           String(), nullptr, nullptr);
  }
  interval_ = milliseconds;
  // Windows keeps the period given to SetTimer, so a new one takes effect only through a restart.
  if (isRunning()) start();
}

void CWindowTimer::start() {
  stop();
  runningId_ = SetTimer(getHandle(), kTimerId, static_cast<UINT>(interval_), nullptr);
}

void CWindowTimer::stop() {
  if (isRunning()) {
    KillTimer(getHandle(), runningId_);
    runningId_ = 0;
  }
  // KillTimer leaves WM_TIMERs already queued, and after a restart they would pass for new ticks.
  dropQueuedTicks();
}

void CWindowTimer::tick() {
  dropQueuedTicks();
  timerListeners_.forEachFromLast([this](ITimerListener& listener) { listener.onTimer(this); });
}

void CWindowTimer::addTimerListener(ITimerListener* listener) { timerListeners_.add(listener); }

bool CWindowTimer::removeTimerListener(ITimerListener* listener) {
  return timerListeners_.remove(listener);
}

LRESULT CWindowTimer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Without isRunning, a WM_TIMER with wParam 0 would match the 0 of a stopped timer.
  if (message == WM_TIMER && isRunning() && wParam == runningId_) tick();
  return CMessageWindow::handleMessage(message, wParam, lParam);
}

void CWindowTimer::dropQueuedTicks() {
  MSG message;
  while (PeekMessageW(&message, getHandle(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
  }
}

}  // namespace win32
}  // namespace quon
