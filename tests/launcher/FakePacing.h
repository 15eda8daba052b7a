#ifndef TESTS_LAUNCHER_FAKEPACING_H
#define TESTS_LAUNCHER_FAKEPACING_H

#include <windows.h>

#include <ostream>
#include <vector>

#include "launcher/CSplashWnd.h"

namespace launcher_test {

// One thing a splash show did: a drawing at an opacity, or a sleep it asked
// for.
struct SplashStep {
  enum class Kind { kDraw, kSleep };
  Kind kind;
  DWORD value;  // the opacity drawn, or the milliseconds asked for

  static SplashStep draw(DWORD opacity) { return {Kind::kDraw, opacity}; }
  static SplashStep sleep(DWORD milliseconds) { return {Kind::kSleep, milliseconds}; }
  bool operator==(const SplashStep& other) const {
    return kind == other.kind && value == other.value;
  }
};

inline std::ostream& operator<<(std::ostream& out, const SplashStep& step) {
  return out << (step.kind == SplashStep::Kind::kDraw ? "draw " : "sleep ") << step.value;
}

// Whether a fake sleep also lets that much real time pass (for tests that
// watch the screen meanwhile).
enum class RealSleep { kNo, kYes };

// The splash's pacing while the object lives: a clock that moves only when
// the show sleeps or the test moves it, and a record of every sleep the show
// asks for, in order with the drawings the test records. One at a time.
class FakePacing {
 public:
  explicit FakePacing(RealSleep realSleep = RealSleep::kNo) {
    sleeping() = realSleep;
    clock() = 1000;
    steps().clear();
    previous_ = CSplashWnd::SetPacingForTesting({&now, &sleep});
  }
  ~FakePacing() { CSplashWnd::SetPacingForTesting(previous_); }
  FakePacing(const FakePacing&) = delete;
  FakePacing& operator=(const FakePacing&) = delete;

  // Moves the clock on, as a drawing that takes |milliseconds| would.
  static void advance(DWORD milliseconds) { clock() += milliseconds; }
  static void recordDraw(BYTE opacity) { steps().push_back(SplashStep::draw(opacity)); }
  // What the show did so far.
  static std::vector<SplashStep>& steps() {
    static std::vector<SplashStep> recorded;
    return recorded;
  }

 private:
  // The fake clock's time, and whether its sleeps also take real time.
  static DWORD& clock() {
    static DWORD now = 0;
    return now;
  }
  static RealSleep& sleeping() {
    static RealSleep realSleep = RealSleep::kNo;
    return realSleep;
  }
  static DWORD WINAPI now() { return clock(); }
  static DWORD WINAPI sleep(DWORD milliseconds, BOOL alertable) {
    steps().push_back(SplashStep::sleep(milliseconds));
    clock() += milliseconds;
    if (sleeping() == RealSleep::kYes) SleepEx(milliseconds, alertable);
    return 0;
  }

  CSplashWnd::Pacing previous_;
};

}  // namespace launcher_test

#endif  // TESTS_LAUNCHER_FAKEPACING_H
