// The splash window shown from this program, whose resources hold a splash
// picture (restorix2013's). Shows run on the test's thread; what the splash
// draws is seen through the blend function the tests hand it, and on the
// screen.
#include "launcher/CSplashWnd.h"

#include <windows.h>

#include <mmsystem.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "tests/launcher/TestApp.h"
#include "tests/support/Screen.h"

namespace {

using testing_support::CaptureScreen;
using testing_support::Difference;
using testing_support::FindPopups;
using testing_support::LoadBitmapPicture;
using testing_support::Picture;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// One call of the blend function: when it returned and at which opacity.
struct Blend {
  DWORD at;
  BYTE opacity;
};

// What the recording blend function saw, and what it does after each call
// (it runs on the show's thread, between the drawing steps).
std::vector<Blend> g_blends;
std::function<void(size_t index)> g_afterBlend;
int g_lookups = 0;

BOOL WINAPI RecordingBlend(HDC destination, int x, int y, int width, int height, HDC source,
                           int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                           BLENDFUNCTION function) {
  static const auto real = reinterpret_cast<CSplashWnd::BlendFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(L"msimg32.dll"), "AlphaBlend")));
  const BOOL blended = real(destination, x, y, width, height, source, sourceX, sourceY,
                            sourceWidth, sourceHeight, function);
  g_blends.push_back({timeGetTime(), function.SourceConstantAlpha});
  if (g_afterBlend) g_afterBlend(g_blends.size() - 1);
  return blended;
}

CSplashWnd::BlendFunction RecordingLookup() {
  ++g_lookups;
  return RecordingBlend;
}

CSplashWnd::BlendFunction MissingLookup() {
  ++g_lookups;
  return nullptr;
}

std::vector<HWND> Splashes() { return FindPopups(GetCurrentProcessId(), kWidth, kHeight); }

// Where the splash must be: in the middle of the primary screen.
RECT CentredRect() {
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  return {x, y, x + kWidth, y + kHeight};
}

// This program's splash picture.
const Picture& ThePicture() {
  static const Picture picture = LoadBitmapPicture(GetModuleHandleW(nullptr), 104);
  return picture;
}

// How far a black window is from the picture.
double Darkness() {
  const Picture black = {kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight, 0)};
  return Difference(black, ThePicture());
}

MSG Message(UINT message, HWND window = nullptr) {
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
  ScreenWatcher() : thread_([this] { Watch(); }) {}
  ~ScreenWatcher() { Stop(); }

  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // How far each capture was from the picture, in order.
  const std::vector<double>& differences() const { return differences_; }

 private:
  void Watch() {
    while (!stop_) {
      if (Splashes().size() == 1) {
        const Picture capture = CaptureScreen(CentredRect());
        if (Splashes().size() == 1) differences_.push_back(Difference(capture, ThePicture()));
      }
      Sleep(10);
    }
  }

  std::atomic<bool> stop_{false};
  std::vector<double> differences_;
  std::thread thread_;
};

class Splash : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(ThePicture().empty()) << "no splash picture in this program";
    g_blends.clear();
    g_afterBlend = nullptr;
    g_lookups = 0;
    previousLookup_ = CSplashWnd::SetBlendLookup(RecordingLookup);
    CSplashWnd::EnableSplashScreen(TRUE);
  }
  void TearDown() override {
    CSplashWnd::SetBlendLookup(previousLookup_);
    CSplashWnd::EnableSplashScreen(FALSE);
    g_afterBlend = nullptr;
  }

  // Runs one show; answers how long it took, in ms.
  static DWORD Show(BOOL fade, UINT displayTime, UINT stepTime) {
    const DWORD start = timeGetTime();
    CSplashWnd::ShowSplashScreen(fade, displayTime, stepTime, nullptr);
    return timeGetTime() - start;
  }

  // The opacities drawn, the first one by the window's own paint.
  static std::vector<int> Opacities() {
    std::vector<int> opacities;
    for (const Blend& blend : g_blends) opacities.push_back(blend.opacity);
    return opacities;
  }

  static void ExpectNoSplashLeft() {
    MSG key = Message(WM_KEYDOWN);
    EXPECT_FALSE(CSplashWnd::FilterAppMessage(&key)) << "a splash is still current";
    EXPECT_TRUE(Splashes().empty()) << "a splash window is still there";
  }

  CSplashWnd::BlendLookup previousLookup_ = nullptr;
};

TEST_F(Splash, FadesInStepsOfEightPacedByTheStepTime) {
  const UINT step = 30;
  const DWORD took = Show(TRUE, 0, step);

  EXPECT_EQ(g_lookups, 1);
  ASSERT_EQ(g_blends.size(), 33u);
  // The paint right after creation, early in its own 5 s fade.
  EXPECT_LE(g_blends[0].opacity, 32);
  const std::vector<int> drawn = Opacities();
  const std::vector<int> steps(drawn.begin() + 1, drawn.end());
  std::vector<int> expected;
  for (int opacity = 0; opacity <= 248; opacity += 8) expected.push_back(opacity);
  EXPECT_EQ(steps, expected);

  // One step after the other, not bunched: a slow drawing shortens only
  // the sleep after it.
  int paced = 0;
  for (size_t i = 2; i < g_blends.size(); ++i) {
    if (g_blends[i].at - g_blends[i - 1].at >= step / 2) ++paced;
  }
  EXPECT_GE(paced, 25);
  EXPECT_GE(took, 31 * step);
  EXPECT_LT(took, 4 * 32 * step + 1000);
  ExpectNoSplashLeft();
}

TEST_F(Splash, AStepThatDrawsLongerIsFollowedAtOnce) {
  const UINT step = 20;
  const DWORD slow = 10 * step;
  g_afterBlend = [&](size_t index) {
    if (index == 5) Sleep(slow);
  };
  Show(TRUE, 0, step);
  ASSERT_EQ(g_blends.size(), 33u);
  const DWORD gap = g_blends[6].at - g_blends[5].at;
  EXPECT_GE(gap, slow);
  // A full step of sleep on top would still pass this; a step time less the
  // drawing time gone negative would not end at all.
  EXPECT_LT(gap, 2 * slow);
}

TEST_F(Splash, WaitsWhatIsLeftOfTheDisplayTimeAfterTheFade) {
  const UINT step = 10;  // a fade of about 320 ms
  struct Case {
    const char* name;
    UINT displayTime;
    bool waitsAfterTheFade;
  };
  const Case cases[] = {{"longer than the fade", 1500, true}, {"shorter than the fade", 250, false}};
  for (const Case& c : cases) {
    g_blends.clear();
    const DWORD start = timeGetTime();
    Show(TRUE, c.displayTime, step);
    const DWORD took = timeGetTime() - start;
    ASSERT_EQ(g_blends.size(), 33u) << c.name;
    EXPECT_GE(took, c.displayTime) << c.name;
    const DWORD fade = g_blends.back().at - g_blends[1].at;
    const DWORD afterTheFade = start + took - g_blends.back().at;
    if (c.waitsAfterTheFade) {
      // The display time counts from the fade's start, not from its end.
      EXPECT_LT(took, c.displayTime + fade / 2) << c.name;
    } else {
      EXPECT_LT(afterTheFade, step + 120) << c.name << ": waited after the fade";
    }
  }
}

TEST_F(Splash, WithoutFadeThePictureIsDrawnOnceOpaqueForTheDisplayTime) {
  const DWORD took = Show(FALSE, 300, 60);
  ASSERT_EQ(g_blends.size(), 2u);
  EXPECT_EQ(g_blends[1].opacity, 255);
  EXPECT_GE(took, 300u);
  EXPECT_LT(took, 300u + 32 * 60) << "faded after all";
  ExpectNoSplashLeft();
}

TEST_F(Splash, IsACentredPopupThatBrightensTowardThePicture) {
  CSplashWnd::SetBlendLookup(previousLookup_);  // msimg32's own AlphaBlend
  HWND seen = nullptr;
  RECT rect = {};
  LONG style = 0;
  LONG exStyle = 0;
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  ScreenWatcher watcher;
  std::thread looker([&] {
    for (int wait = 0; wait < 500 && !seen; ++wait) {
      const std::vector<HWND> splashes = Splashes();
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
  Show(TRUE, 0, 60);
  looker.join();
  watcher.Stop();

  ASSERT_NE(seen, nullptr) << "no 400x300 pop-up appeared";
  const RECT centred = CentredRect();
  EXPECT_TRUE(EqualRect(&rect, &centred))
      << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
  EXPECT_EQ(style & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN), static_cast<LONG>(WS_POPUP | WS_VISIBLE));
  EXPECT_EQ(exStyle, 0);
  EXPECT_EQ(windowClass.style, 0u);
  EXPECT_EQ(windowClass.hCursor, LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(windowClass.hbrBackground, nullptr);
  EXPECT_EQ(windowClass.hIcon, nullptr);
  ExpectNoSplashLeft();

  // Dark at first, then ever closer to the picture, and at last the picture.
  const std::vector<double>& differences = watcher.differences();
  ASSERT_GE(differences.size(), 10u);
  const double darkness = Darkness();
  EXPECT_GT(differences.front(), darkness / 2) << "not dark when first seen";
  EXPECT_LT(differences.back(), 6.0) << "the picture was never reached";
  int halfway = 0;
  for (size_t i = 1; i < differences.size(); ++i) {
    EXPECT_LE(differences[i], differences[i - 1] + 2.0) << "darker again at capture " << i;
    if (differences[i] < darkness * 0.8 && differences[i] > darkness * 0.1) ++halfway;
  }
  EXPECT_GE(halfway, 2) << "no steps between dark and the picture";
}

TEST_F(Splash, WithoutAlphaBlendEveryStepCopiesThePictureOpaque) {
  CSplashWnd::SetBlendLookup(MissingLookup);
  const UINT step = 30;
  ScreenWatcher watcher;
  const DWORD took = Show(TRUE, 0, step);
  watcher.Stop();

  EXPECT_EQ(g_lookups, 1);
  EXPECT_GE(took, 31 * step) << "the steps are paced all the same";
  // Captured either before the first drawing reached the screen or showing
  // the whole picture, nothing in between.
  const std::vector<double>& differences = watcher.differences();
  ASSERT_FALSE(differences.empty());
  EXPECT_LT(differences.back(), 2.0);
  const double darkness = Darkness();
  for (size_t i = 0; i < differences.size(); ++i) {
    EXPECT_TRUE(differences[i] < 2.0 || differences[i] > darkness * 0.9)
        << "capture " << i << " is " << differences[i] << " from the picture";
  }
}

TEST_F(Splash, ASecondShowWhileOneIsShownReturnsAtOnce) {
  DWORD nestedTook = 0;
  size_t blendsBefore = 0;
  size_t blendsAfter = 0;
  size_t windows = 0;
  g_afterBlend = [&](size_t index) {
    if (index != 3) return;
    blendsBefore = g_blends.size();
    nestedTook = Show(TRUE, 1500, 60);
    blendsAfter = g_blends.size();
    windows = Splashes().size();
  };
  const DWORD took = Show(TRUE, 0, 20);
  EXPECT_EQ(blendsAfter, blendsBefore) << "the second show drew";
  EXPECT_EQ(windows, 1u);
  EXPECT_EQ(g_lookups, 1) << "a second splash was made";
  EXPECT_LT(nestedTook * 4, took) << "the second show waited";
  EXPECT_EQ(g_blends.size(), 33u);

  // Once it is gone, the next show runs.
  g_afterBlend = nullptr;
  g_blends.clear();
  Show(TRUE, 0, 5);
  EXPECT_EQ(g_blends.size(), 33u);
  EXPECT_EQ(g_lookups, 2);
}

TEST_F(Splash, NothingIsShownUntilEnabled) {
  CSplashWnd::EnableSplashScreen(FALSE);
  const DWORD took = Show(TRUE, 1500, 60);
  EXPECT_LT(took, 500u);
  EXPECT_EQ(g_lookups, 0) << "a splash was made";
  EXPECT_TRUE(g_blends.empty());

  CSplashWnd::EnableSplashScreen(TRUE);
  Show(TRUE, 0, 5);
  EXPECT_EQ(g_blends.size(), 33u);
}

TEST_F(Splash, WithoutThePictureNothingIsShown) {
  {
    launcher_test::TestApp app(launcher_test::RestoreSettings(), L"");
    app.AttachProcess(GetModuleHandleW(L"kernel32.dll"), L"");  // resources without it
    const DWORD took = Show(TRUE, 1500, 60);
    EXPECT_LT(took, 500u);
    EXPECT_EQ(g_lookups, 1);
    EXPECT_TRUE(g_blends.empty());
    ExpectNoSplashLeft();
  }
  Show(TRUE, 0, 5);
  EXPECT_EQ(g_blends.size(), 33u) << "a failed show left the splash current";
}

// Input that closes the splash, and messages that leave it.
const UINT kClosing[] = {WM_KEYDOWN,     WM_SYSKEYDOWN,   WM_LBUTTONDOWN,  WM_RBUTTONDOWN,
                         WM_MBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
const UINT kLeaving[] = {WM_KEYUP,     WM_SYSKEYUP, WM_CHAR,       WM_MOUSEMOVE, WM_LBUTTONUP,
                         WM_LBUTTONDBLCLK, WM_XBUTTONDOWN, WM_NCMOUSEMOVE, WM_TIMER, WM_PAINT};

TEST_F(Splash, InputThroughFilterAppMessageClosesIt) {
  for (UINT closing : kClosing) {
    g_blends.clear();
    HWND splash = nullptr;
    bool leftAlone = true;
    BOOL handled = FALSE;
    BOOL handledAgain = TRUE;
    g_afterBlend = [&](size_t index) {
      if (index != 4) return;
      splash = Splashes().empty() ? nullptr : Splashes()[0];
      for (UINT leaving : kLeaving) {
        MSG msg = Message(leaving, splash);
        leftAlone = leftAlone && !CSplashWnd::FilterAppMessage(&msg) && IsWindow(splash);
      }
      // Addressed to another window: the splash closes all the same.
      MSG msg = Message(closing, GetDesktopWindow());
      handled = CSplashWnd::FilterAppMessage(&msg);
      handledAgain = CSplashWnd::FilterAppMessage(&msg);
    };
    const DWORD took = Show(TRUE, 1500, 20);
    ASSERT_NE(splash, nullptr) << "message " << closing;
    EXPECT_TRUE(leftAlone) << "message " << closing;
    EXPECT_TRUE(handled) << "message " << closing;
    EXPECT_FALSE(handledAgain) << "message " << closing << ": closed twice";
    EXPECT_FALSE(IsWindow(splash)) << "message " << closing;
    EXPECT_EQ(g_blends.size(), 5u) << "message " << closing << ": drawn after closing";
    EXPECT_LT(took, 1500u) << "message " << closing << ": the show went on";
    ExpectNoSplashLeft();
  }
}

TEST_F(Splash, TheApplicationHandsInputToTheSplashFirst) {
  launcher_test::TestApp app(launcher_test::RestoreSettings(), L"");
  BOOL moveHandled = TRUE;
  BOOL keyHandled = FALSE;
  g_afterBlend = [&](size_t index) {
    if (index != 2) return;
    MSG move = Message(WM_MOUSEMOVE);
    moveHandled = app.PreTranslateMessage(&move);
    MSG key = Message(WM_KEYDOWN);
    keyHandled = app.PreTranslateMessage(&key);
  };
  Show(TRUE, 1500, 20);
  EXPECT_FALSE(moveHandled);
  EXPECT_TRUE(keyHandled);
  EXPECT_EQ(g_blends.size(), 3u);
  ExpectNoSplashLeft();
}

TEST_F(Splash, WithoutASplashNoMessageIsHandled) {
  launcher_test::TestApp app(launcher_test::RestoreSettings(), L"");
  std::vector<UINT> messages(std::begin(kClosing), std::end(kClosing));
  messages.insert(messages.end(), std::begin(kLeaving), std::end(kLeaving));
  for (UINT message : messages) {
    MSG msg = Message(message);
    EXPECT_FALSE(CSplashWnd::FilterAppMessage(&msg)) << "message " << message;
    EXPECT_FALSE(app.PreTranslateMessage(&msg)) << "message " << message;
  }
}

}  // namespace
