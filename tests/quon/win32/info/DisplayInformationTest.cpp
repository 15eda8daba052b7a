/*
 * Compares the display information with what the Windows enumeration functions report. One test
 * walks the modes of the first display attached to the desktop and expects the same list, in the
 * same order, from the system object. The other builds the information from a made-up device
 * record and checks what remains when Windows knows no such display.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "quon/core/P.h"
#include "quon/core/containers/IArray.h"
#include "quon/win32/info/CDisplayInformation.h"
#include "quon/win32/info/IDisplayInformation.h"
#include "quon/win32/info/IDisplaySetting.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "tests/support/Strings.h"

namespace {

using quon::IDisplayInformation;
using quon::IDisplaySetting;
using quon::P;
using testing_support::wide;

P<IDisplaySetting> settingAt(const P<IDisplayInformation>& info, int index) {
  // The index must lie inside the list, which the caller checks first.
  return P<IDisplaySetting>(dynamic_cast<IDisplaySetting*>(info->getSettings()->get(index)));
}

void expectSame(const DEVMODEW& mode, IDisplaySetting& setting) {
  EXPECT_EQ(static_cast<int>(mode.dmPelsWidth), setting.getWidth());
  EXPECT_EQ(static_cast<int>(mode.dmPelsHeight), setting.getHeight());
  EXPECT_EQ(static_cast<int>(mode.dmDisplayFrequency), setting.getFrequency());
  EXPECT_EQ(static_cast<int>(mode.dmBitsPerPel), setting.getBitsPerPixel());
  EXPECT_EQ(mode.dmPosition.x, setting.getPositionX());
  EXPECT_EQ(mode.dmPosition.y, setting.getPositionY());
  EXPECT_EQ(mode.dmLogPixels, setting.getLogPixels());
}

TEST(DisplayInformationTest, TheRealDisplayListsItsModesInOrder) {
  const P<quon::IArray> displays = quon::getSystem()->getDisplays();
  ASSERT_GE(displays->getCount(), 1);
  DISPLAY_DEVICEW device = {};
  device.cb = sizeof(device);
  DWORD number = 0;
  // Passes over adapters that are not part of the desktop, so device ends as the first attached
  // one, which entry 0 of the displays must describe.
  while (EnumDisplayDevicesW(nullptr, number, &device, EDD_GET_DEVICE_INTERFACE_NAME) &&
         !(device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP)) {
    ++number;
  }
  const P<IDisplayInformation> info(dynamic_cast<IDisplayInformation*>(displays->get(0)));
  ASSERT_TRUE(info);
  DEVMODEW mode = {};
  mode.dmSize = sizeof(mode);
  int count = 0;
  // count is both the mode number asked of Windows and the index in the list. The call returns
  // zero past the last mode, which ends the loop.
  while (EnumDisplaySettingsW(device.DeviceName, count, &mode)) {
    // Ends the test before settingAt can read past a list that is too short.
    ASSERT_LT(count, info->getSettings()->getCount());
    expectSame(mode, *settingAt(info, count));
    ++count;
  }
  EXPECT_EQ(count, info->getSettings()->getCount());
  // Two empty lists would otherwise agree and pass.
  EXPECT_GT(count, 0);
  ASSERT_TRUE(EnumDisplaySettingsW(device.DeviceName, ENUM_CURRENT_SETTINGS, &mode));
  expectSame(mode, *info->getCurrentSetting());
}

TEST(DisplayInformationTest, ADescriptionPaddedWithBlanksAndADeviceThatIsNotThere) {
  DISPLAY_DEVICEW device = {};
  device.cb = sizeof(device);
  // A name that matches no display, so there are no modes to list.
  wcscpy(device.DeviceName, L"\\\\.\\NOSUCHDISPLAY9");
  wcscpy(device.DeviceString, L"   Made-Up Adapter  ");
  const P<IDisplayInformation> info =
      P<IDisplayInformation>::adopt(new quon::win32::CDisplayInformation(device));
  EXPECT_EQ(L"Made-Up Adapter", wide(info->getDeviceName()));
  EXPECT_EQ(0, info->getSettings()->getCount());
  IDisplaySetting& current = *info->getCurrentSetting();
  // The OR of the seven values is 0 only if each of them is 0, negative positions included.
  EXPECT_EQ(0, current.getWidth() | current.getHeight() | current.getFrequency() |
                   current.getBitsPerPixel() | current.getPositionX() | current.getPositionY() |
                   current.getLogPixels());
}

}  // namespace
