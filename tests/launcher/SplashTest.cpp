// The splash window shown from this program, whose resources hold a splash
// picture (restorix2013's). Shows run on the test's thread; what the splash
// draws is seen through the blend function the tests hand it, and on the
// screen.
#include "launcher/CSplashWnd.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "tests/launcher/FakePacing.h"
#include "tests/launcher/TestApp.h"
#include "tests/support/Screen.h"

namespace {

using launcher_test::FakePacing;
using launcher_test::RealSleep;
using launcher_test::SplashStep;
using testing_support::captureScreen;
using testing_support::difference;
using testing_support::findPopups;
using testing_support::loadBitmapPicture;
using testing_support::Picture;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// What the recording blend function does after each drawing (it runs on
// the show's thread, between the steps); |index| 0 is the window's own paint.
std::function<void(size_t index)> g_afterBlend;
size_t g_draws = 0;
int g_lookups = 0;

BOOL WINAPI recordingBlend(HDC destination, int x, int y, int width, int height, HDC source,
                           int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                           BLENDFUNCTION function) {
  static const auto real = reinterpret_cast<CSplashWnd::BlendFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(L"msimg32.dll"), "AlphaBlend")));
  const BOOL blended = real(destination, x, y, width, height, source, sourceX, sourceY, sourceWidth,
                            sourceHeight, function);
  FakePacing::recordDraw(function.SourceConstantAlpha);
  const size_t index = g_draws++;
  if (g_afterBlend) g_afterBlend(index);
  return blended;
}

CSplashWnd::BlendFunction recordingLookup() {
  ++g_lookups;
  return recordingBlend;
}

CSplashWnd::BlendFunction missingLookup() {
  ++g_lookups;
  return nullptr;
}

const std::vector<SplashStep>& steps() { return FakePacing::steps(); }

// What a faded show of |stepTime| whose drawings take no time does: the
// window's own paint at its start (opacity 0), 32 steps of a drawing and a
// sleep, then the wait for what is left of |displayTime|.
std::vector<SplashStep> fadedShow(UINT stepTime, UINT displayTime) {
  std::vector<SplashStep> steps = {SplashStep::draw(0)};
  for (DWORD opacity = 0; opacity <= 248; opacity += 8) {
    steps.push_back(SplashStep::draw(opacity));
    steps.push_back(SplashStep::sleep(stepTime));
  }
  const DWORD fade = 32 * stepTime;
  steps.push_back(SplashStep::sleep(displayTime > fade ? displayTime - fade : 0));
  return steps;
}

std::vector<HWND> splashWindows() { return findPopups(GetCurrentProcessId(), kWidth, kHeight); }

// Where the splash must be: in the middle of the primary screen.
RECT centredRect() {
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  return {x, y, x + kWidth, y + kHeight};
}

// This program's splash picture.
const Picture& thePicture() {
  static const Picture picture = loadBitmapPicture(GetModuleHandleW(nullptr), 104);
  return picture;
}

// How far a black window is from the picture.
double darknessOfBlack() {
  const Picture black = {kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight, 0)};
  return difference(black, thePicture());
}

MSG makeMessage(UINT message, HWND window = nullptr) {
  MSG msg = {};
  msg.hwnd = window;
  msg.message = message;
  return msg;
}

// Screen captures of the splash's place, taken on a thread of their own for
// as long as the object lives; a capture counts only while the splash window
// existed before and after it.
class ScreenWatcher {
 public:
  ScreenWatcher() : thread_([this] { watch(); }) {}
  ~ScreenWatcher() { stop(); }

  void stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // How far each capture was from the picture, in order.
  const std::vector<double>& differences() const { return differences_; }

 private:
  void watch() {
    while (!stop_) {
      if (splashWindows().size() == 1) {
        const Picture capture = captureScreen(centredRect());
        if (splashWindows().size() == 1) differences_.push_back(difference(capture, thePicture()));
      }
      Sleep(10);
    }
  }

  std::atomic<bool> stop_{false};
  std::vector<double> differences_;
  std::thread thread_;
};

class CSplashWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(thePicture().empty()) << "no splash picture in this program";
    pacing_.emplace();
    g_afterBlend = nullptr;
    g_draws = 0;
    g_lookups = 0;
    previousLookup_ = CSplashWnd::SetBlendLookupForTesting(recordingLookup);
    CSplashWnd::EnableSplashScreen(TRUE);
  }
  void TearDown() override {
    CSplashWnd::SetBlendLookupForTesting(previousLookup_);
    CSplashWnd::EnableSplashScreen(FALSE);
    g_afterBlend = nullptr;
    pacing_.reset();
  }

  // Fake sleeps that also let the time pass, for the screen to be watched.
  void letTimePass() {
    pacing_.reset();
    pacing_.emplace(RealSleep::kYes);
  }

  static void show(BOOL fade, UINT displayTime, UINT stepTime) {
    CSplashWnd::ShowSplashScreen(fade, displayTime, stepTime, nullptr);
  }

  // Forgets what earlier shows did.
  static void forgetSteps() {
    FakePacing::steps().clear();
    g_draws = 0;
  }

  static void expectNoSplashLeft() {
    MSG key = makeMessage(WM_KEYDOWN);
    EXPECT_FALSE(CSplashWnd::FilterAppMessage(&key)) << "a splash is still current";
    EXPECT_TRUE(splashWindows().empty()) << "a splash window is still there";
  }

  std::optional<FakePacing> pacing_;
  CSplashWnd::BlendLookup previousLookup_ = nullptr;
};

TEST_F(CSplashWndTest, FadesInStepsOfEightPacedByTheStepTime) {
  show(TRUE, 0, 30);
  EXPECT_EQ(g_lookups, 1);
  EXPECT_EQ(steps(), fadedShow(30, 0));
  expectNoSplashLeft();
}

TEST_F(CSplashWndTest, WaitsWhatIsLeftOfTheDisplayTimeAfterTheFade) {
  struct Case {
    const char* name;
    UINT displayTime;
    UINT stepTime;
    DWORD waitAfterTheFade;
  };
  const Case cases[] = {
      // The display time counts from the fade's start, not from its end.
      {"longer than the fade", 1500, 10, 1500 - 32 * 10},
      {"as long as the fade", 320, 10, 0},
      {"shorter than the fade", 250, 10, 0},
      {"the launcher's: a fade of 32 x 60 ms is longer", 1500, 60, 0},
  };
  for (const Case& c : cases) {
    forgetSteps();
    show(TRUE, c.displayTime, c.stepTime);
    ASSERT_FALSE(steps().empty()) << c.name;
    EXPECT_EQ(steps().back(), SplashStep::sleep(c.waitAfterTheFade)) << c.name;
    EXPECT_EQ(steps(), fadedShow(c.stepTime, c.displayTime)) << c.name;
  }
}

TEST_F(CSplashWndTest, AStepThatDrawsLongerIsFollowedAtOnce) {
  struct Case {
    const char* name;
    DWORD drawTime;          // of the fifth step; the others take no time
    DWORD sleepAfterIt;      // with a step time of 60
    DWORD waitAfterTheFade;  // of a display time of 3000
  };
  const Case cases[] = {
      {"shorter than the step", 25, 35, 3000 - 32 * 60},
      {"as long as the step", 60, 0, 3000 - 32 * 60},
      {"longer than the step", 200, 0, 3000 - 31 * 60 - 200},
  };
  for (const Case& c : cases) {
    forgetSteps();
    g_afterBlend = [&](size_t index) {
      if (index == 5) FakePacing::advance(c.drawTime);
    };
    show(TRUE, 3000, 60);
    std::vector<SplashStep> expected = fadedShow(60, 3000);
    // The paint, then a drawing and a sleep per step: the fifth step's sleep
    // is at 2 x 5.
    expected[10] = SplashStep::sleep(c.sleepAfterIt);
    expected.back() = SplashStep::sleep(c.waitAfterTheFade);
    EXPECT_EQ(steps(), expected) << c.name;
  }
}

TEST_F(CSplashWndTest, WithoutFadeThePictureIsDrawnOnceOpaqueForTheDisplayTime) {
  show(FALSE, 300, 60);
  const std::vector<SplashStep> expected = {SplashStep::draw(0), SplashStep::draw(255),
                                            SplashStep::sleep(300)};
  EXPECT_EQ(steps(), expected);
  expectNoSplashLeft();
}

TEST_F(CSplashWndTest, IsACentredPopupThatBrightensTowardThePicture) {
  CSplashWnd::SetBlendLookupForTesting(previousLookup_);  // msimg32's own AlphaBlend
  letTimePass();
  HWND seen = nullptr;
  RECT rect = {};
  LONG style = 0;
  LONG exStyle = 0;
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  ScreenWatcher watcher;
  std::thread looker([&] {
    for (int wait = 0; wait < 500 && !seen; ++wait) {
      const std::vector<HWND> splashes = splashWindows();
      if (splashes.empty()) {
        Sleep(5);
        continue;
      }
      seen = splashes[0];
      GetWindowRect(seen, &rect);
      style = GetWindowLongW(seen, GWL_STYLE);
      exStyle = GetWindowLongW(seen, GWL_EXSTYLE);
      wchar_t className[128] = {};
      GetClassNameW(seen, className, 128);
      GetClassInfoExW(GetModuleHandleW(nullptr), className, &windowClass);
    }
  });
  show(TRUE, 0, 60);
  looker.join();
  watcher.stop();

  ASSERT_NE(seen, nullptr) << "no 400x300 pop-up appeared";
  const RECT centred = centredRect();
  EXPECT_TRUE(EqualRect(&rect, &centred))
      << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
  EXPECT_EQ(style & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN), static_cast<LONG>(WS_POPUP | WS_VISIBLE));
  EXPECT_EQ(exStyle, 0);
  EXPECT_EQ(windowClass.style, 0u);
  EXPECT_EQ(windowClass.hCursor, LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(windowClass.hbrBackground, nullptr);
  EXPECT_EQ(windowClass.hIcon, nullptr);
  expectNoSplashLeft();

  // Dark at first, then ever closer to the picture, and at last the picture.
  const std::vector<double>& differences = watcher.differences();
  ASSERT_GE(differences.size(), 10u);
  const double darkness = darknessOfBlack();
  EXPECT_GT(differences.front(), darkness / 2) << "not dark when first seen";
  EXPECT_LT(differences.back(), 6.0) << "the picture was never reached";
  int halfway = 0;
  for (size_t i = 1; i < differences.size(); ++i) {
    EXPECT_LE(differences[i], differences[i - 1] + 2.0) << "darker again at capture " << i;
    if (differences[i] < darkness * 0.8 && differences[i] > darkness * 0.1) ++halfway;
  }
  EXPECT_GE(halfway, 2) << "no steps between dark and the picture";
}

TEST_F(CSplashWndTest, WithoutAlphaBlendEveryStepCopiesThePictureOpaque) {
  CSplashWnd::SetBlendLookupForTesting(missingLookup);
  letTimePass();
  ScreenWatcher watcher;
  show(TRUE, 0, 30);
  watcher.stop();

  EXPECT_EQ(g_lookups, 1);
  // The steps are paced all the same.
  std::vector<SplashStep> sleeps(32, SplashStep::sleep(30));
  sleeps.push_back(SplashStep::sleep(0));
  EXPECT_EQ(steps(), sleeps);
  // Captured either before the first drawing reached the screen or showing
  // the whole picture, nothing in between.
  const std::vector<double>& differences = watcher.differences();
  ASSERT_FALSE(differences.empty());
  EXPECT_LT(differences.back(), 2.0);
  const double darkness = darknessOfBlack();
  for (size_t i = 0; i < differences.size(); ++i) {
    EXPECT_TRUE(differences[i] < 2.0 || differences[i] > darkness * 0.9)
        << "capture " << i << " is " << differences[i] << " from the picture";
  }
}

TEST_F(CSplashWndTest, ASecondShowWhileOneIsShownReturnsAtOnce) {
  size_t stepsBefore = 0;
  size_t stepsAfter = 0;
  size_t windows = 0;
  g_afterBlend = [&](size_t index) {
    if (index != 3) return;
    stepsBefore = steps().size();
    show(TRUE, 1500, 60);
    stepsAfter = steps().size();
    windows = splashWindows().size();
  };
  show(TRUE, 0, 20);
  EXPECT_EQ(stepsAfter, stepsBefore) << "the second show drew or waited";
  EXPECT_EQ(windows, 1u);
  EXPECT_EQ(g_lookups, 1) << "a second splash was made";
  EXPECT_EQ(steps(), fadedShow(20, 0));

  // Once it is gone, the next show runs.
  g_afterBlend = nullptr;
  forgetSteps();
  show(TRUE, 0, 5);
  EXPECT_EQ(steps(), fadedShow(5, 0));
  EXPECT_EQ(g_lookups, 2);
}

TEST_F(CSplashWndTest, NothingIsShownUntilEnabled) {
  CSplashWnd::EnableSplashScreen(FALSE);
  show(TRUE, 1500, 60);
  EXPECT_EQ(g_lookups, 0) << "a splash was made";
  EXPECT_TRUE(steps().empty()) << "drew or waited";

  CSplashWnd::EnableSplashScreen(TRUE);
  show(TRUE, 0, 5);
  EXPECT_EQ(steps(), fadedShow(5, 0));
}

TEST_F(CSplashWndTest, WithoutThePictureNothingIsShown) {
  {
    launcher_test::TestApp app(launcher_test::restoreSettings(), L"");
    app.AttachProcess(GetModuleHandleW(L"kernel32.dll"), L"");  // resources without it
    show(TRUE, 1500, 60);
    EXPECT_EQ(g_lookups, 1);
    EXPECT_TRUE(steps().empty()) << "drew or waited";
    expectNoSplashLeft();
  }
  show(TRUE, 0, 5);
  EXPECT_EQ(steps(), fadedShow(5, 0)) << "a failed show left the splash current";
}

// Input that closes the splash, and messages that leave it.
const UINT kClosing[] = {WM_KEYDOWN,     WM_SYSKEYDOWN,    WM_LBUTTONDOWN,   WM_RBUTTONDOWN,
                         WM_MBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
const UINT kLeaving[] = {WM_KEYUP,     WM_SYSKEYUP,      WM_CHAR,        WM_MOUSEMOVE,
                         WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_XBUTTONDOWN, WM_NCMOUSEMOVE,
                         WM_TIMER,     WM_PAINT};

TEST_F(CSplashWndTest, InputThroughFilterAppMessageClosesIt) {
  // The paint and four steps; the closing comes after the fourth drawing.
  std::vector<SplashStep> upToTheClosing = {SplashStep::draw(0)};
  for (DWORD opacity = 0; opacity <= 24; opacity += 8) {
    if (opacity > 0) upToTheClosing.push_back(SplashStep::sleep(20));
    upToTheClosing.push_back(SplashStep::draw(opacity));
  }
  for (UINT closing : kClosing) {
    forgetSteps();
    HWND splash = nullptr;
    bool leftAlone = true;
    BOOL handled = FALSE;
    BOOL handledAgain = TRUE;
    g_afterBlend = [&](size_t index) {
      if (index != 4) return;
      splash = splashWindows().empty() ? nullptr : splashWindows()[0];
      for (UINT leaving : kLeaving) {
        MSG msg = makeMessage(leaving, splash);
        leftAlone = leftAlone && !CSplashWnd::FilterAppMessage(&msg) && IsWindow(splash);
      }
      // Addressed to another window: the splash closes all the same.
      MSG msg = makeMessage(closing, GetDesktopWindow());
      handled = CSplashWnd::FilterAppMessage(&msg);
      handledAgain = CSplashWnd::FilterAppMessage(&msg);
    };
    show(TRUE, 1500, 20);
    ASSERT_NE(splash, nullptr) << "message " << closing;
    EXPECT_TRUE(leftAlone) << "message " << closing;
    EXPECT_TRUE(handled) << "message " << closing;
    EXPECT_FALSE(handledAgain) << "message " << closing << ": closed twice";
    EXPECT_FALSE(IsWindow(splash)) << "message " << closing;
    EXPECT_EQ(steps(), upToTheClosing) << "message " << closing << ": the show went on";
    expectNoSplashLeft();
  }
}

TEST_F(CSplashWndTest, TheApplicationHandsInputToTheSplashFirst) {
  launcher_test::TestApp app(launcher_test::restoreSettings(), L"");
  BOOL moveHandled = TRUE;
  BOOL keyHandled = FALSE;
  g_afterBlend = [&](size_t index) {
    if (index != 2) return;
    MSG move = makeMessage(WM_MOUSEMOVE);
    moveHandled = app.PreTranslateMessage(&move);
    MSG key = makeMessage(WM_KEYDOWN);
    keyHandled = app.PreTranslateMessage(&key);
  };
  show(TRUE, 1500, 20);
  EXPECT_FALSE(moveHandled);
  EXPECT_TRUE(keyHandled);
  ASSERT_FALSE(steps().empty());
  EXPECT_EQ(steps().back(), SplashStep::draw(8)) << "the show went on";
  expectNoSplashLeft();
}

TEST_F(CSplashWndTest, WithoutASplashNoMessageIsHandled) {
  launcher_test::TestApp app(launcher_test::restoreSettings(), L"");
  std::vector<UINT> messages(std::begin(kClosing), std::end(kClosing));
  messages.insert(messages.end(), std::begin(kLeaving), std::end(kLeaving));
  for (UINT message : messages) {
    MSG msg = makeMessage(message);
    EXPECT_FALSE(CSplashWnd::FilterAppMessage(&msg)) << "message " << message;
    EXPECT_FALSE(app.PreTranslateMessage(&msg)) << "message " << message;
  }
}

}  // namespace
