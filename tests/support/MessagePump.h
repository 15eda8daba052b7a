#ifndef TESTS_SUPPORT_MESSAGEPUMP_H
#define TESTS_SUPPORT_MESSAGEPUMP_H

#include <windows.h>

#include <functional>

namespace testing_support {

// Dispatches every message already queued for the calling thread.
inline void pumpPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Dispatches the calling thread's messages until |done| holds or
// |milliseconds| have passed (a guard against hangs, not a timing); true
// when |done| held.
inline bool pumpUntil(const std::function<bool()>& done, DWORD milliseconds = 10000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > milliseconds) return false;
    pumpPending();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_MESSAGEPUMP_H
