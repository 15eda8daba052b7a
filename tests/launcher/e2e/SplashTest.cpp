// The splash of the real programs, as another program sees it on the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launcher/e2e/LauncherTest.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Screen.h"

namespace launcher_e2e {
namespace {

using testing_support::captureScreen;
using testing_support::difference;
using testing_support::findPopups;
using testing_support::loadBitmapPicture;
using testing_support::Picture;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Bitmap 104 of a program file.
Picture pictureOf(const std::wstring& program) {
  const std::wstring path = testing_support::programFolder() + program + L".exe";
  const testing_support::OwnedModule module(
      LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  return module ? loadBitmapPicture(module.get(), 104) : Picture();
}

// What one run showed: the splash as first seen and the last capture of its
// place made while it was still there.
struct Sighting {
  HWND window = nullptr;
  RECT rect = {};
  std::vector<std::wstring> eventsWhenSeen;
  Picture lastCapture;
};

// Runs |sandbox|'s program and watches its splash until the run ends.
Sighting watch(const LauncherSandbox& sandbox) {
  Sighting sighting;
  const Launch launch = sandbox.start(L"");
  if (!launch.process) return sighting;
  const DWORD startedAt = GetTickCount();
  while (WaitForSingleObject(launch.process.get(), 0) == WAIT_TIMEOUT &&
         GetTickCount() - startedAt < 30000) {
    const std::vector<HWND> splashes = findPopups(launch.processId, kWidth, kHeight);
    if (splashes.size() == 1) {
      if (!sighting.window) {
        sighting.window = splashes[0];
        GetWindowRect(sighting.window, &sighting.rect);
        sighting.eventsWhenSeen = sandbox.events();
      }
      Picture capture = captureScreen(sighting.rect);
      if (IsWindowVisible(sighting.window)) sighting.lastCapture = std::move(capture);
    }
    Sleep(5);
  }
  EXPECT_EQ(sandbox.finish(launch).exitCode, 0u);
  return sighting;
}

class SplashTest : public LauncherTest {};

TEST_F(SplashTest, ShownAfterTheDriveLibraryAndGoneBeforeTheEngineLoads) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  const Sighting sighting = watch(sandbox);
  ASSERT_NE(sighting.window, nullptr) << "no 400x300 pop-up appeared";
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  EXPECT_EQ(sighting.rect.left, x);
  EXPECT_EQ(sighting.rect.top, y);
  const std::vector<std::wstring> before = {
      L"cvd_spti loaded",
      L"InitWmiDrives SOFTWARE\\" + restorixProduct().registryKey + L"\\drives",
  };
  EXPECT_EQ(sighting.eventsWhenSeen, before);
  EXPECT_EQ(sandbox.dump().raw(L"popupsAtLoad"), L"0") << "the splash was still there";
  EXPECT_EQ(sandbox.events().size(), 5u);
}

TEST_F(SplashTest, EachProgramShowsItsOwnPicture) {
  const Picture restorix = pictureOf(restorixProduct().program);
  const Picture kelvaro = pictureOf(kelvaroProduct().program);
  ASSERT_FALSE(restorix.empty());
  ASSERT_FALSE(kelvaro.empty());
  struct Case {
    const Product& product;
    const Picture& own;
    const Picture& other;
  };
  for (const Case& c :
       {Case{restorixProduct(), restorix, kelvaro}, Case{kelvaroProduct(), kelvaro, restorix}}) {
    const std::wstring& name = c.product.program;
    LauncherSandbox sandbox(folder_, name, name);
    const Sighting sighting = watch(sandbox);
    ASSERT_NE(sighting.window, nullptr) << name;
    ASSERT_FALSE(sighting.lastCapture.empty()) << name;
    // Fully shown at the end of the fade: the last steps blend nearly
    // opaque onto what is already almost the picture.
    EXPECT_LT(difference(sighting.lastCapture, c.own), 4.0) << name;
    EXPECT_GT(difference(sighting.lastCapture, c.other), 20.0) << name << ": the other picture";
  }
}

}  // namespace
}  // namespace launcher_e2e
