#include <gtest/gtest.h>

#include <string>

#include "quon/win32/volume/CDeviceManager.h"
#include "quon/win32/volume/CFileSystemVolume.h"
#include "tests/quon/win32/volume/FakeDevices.h"
#include "tests/quon/win32/volume/FakeVolumes.h"
#include "tests/support/Strings.h"

namespace quon {
namespace win32 {
namespace {

using testing_support::wide;

const std::wstring kGuid = L"\\\\?\\Volume{1}\\";
const std::wstring kLocation = L"PCI bus 0, device 31, function 2";

// Every unit of a literal, inner zeros included (the final one left out).
template <size_t n>
std::wstring units(const wchar_t (&text)[n]) {
  // The length is passed because the pointer constructor would stop at the first zero.
  // L"DiskDrive\0\0" is an array of 12 units, of which 11 are kept.
  return std::wstring(text, n - 1);
}

// A text property with its zero, as the registry keeps it.
fake::Devices::Property sz(const std::wstring& text) { return {REG_SZ, text + L'\0'}; }

TEST(DeviceLocationTest, Cases) {
  struct Case {
    const char* name;
    fake::Devices::Property diskClass;
    fake::Devices::Property location;
    bool withSibling;
    std::wstring volumeGuid;  // the GUID path the volume's device maps to
    std::wstring expected;
  } cases[] = {
      {"disk drive on a controller", sz(L"DiskDrive"), sz(kLocation), true, kGuid, kLocation},
      {"class compared ignoring case", sz(L"diskdrive"), sz(kLocation), true, kGuid, kLocation},
      {"location of 3 characters", sz(L"DiskDrive"), sz(L"bus"), true, kGuid, L""},
      {"parent of another class", sz(L"CDROM"), sz(kLocation), true, kGuid, L""},
      {"no CM_Get_Sibling", sz(L"DiskDrive"), sz(kLocation), false, kGuid, L""},
      {"GUID path differing in case", sz(L"DiskDrive"), sz(kLocation), true, L"\\\\?\\VOLUME{1}\\",
       L""},
      {"class as REG_MULTI_SZ",
       {REG_MULTI_SZ, units(L"DiskDrive\0\0")},
       sz(kLocation),
       true,
       kGuid,
       L""},
      {"location without its zero", sz(L"DiskDrive"), {REG_SZ, kLocation}, true, kGuid, kLocation},
  };
  for (const Case& c : cases) {
    fake::Devices devices;
    devices.properties[{2, SPDRP_CLASS}] = c.diskClass;
    devices.properties[{3, SPDRP_LOCATION_INFORMATION}] = c.location;
    if (!c.withSibling) devices.table.getSibling = nullptr;
    fake::Volumes machine;
    machine.guidOfMountPoint = {{L"C:\\", kGuid}, {devices.volumePath + L"\\", c.volumeGuid}};
    fake::ScopedVolumes volumesInstalled(machine);
    fake::ScopedDevices devicesInstalled(devices);
    EXPECT_EQ(wide(CFileSystemVolume(String(L"C:\\")).getDeviceLocation()), c.expected) << c.name;
  }
}

TEST(DeviceManagerTest, PropertyTexts) {
  fake::Devices devices;
  devices.properties[{2, SPDRP_CLASS}] = {REG_MULTI_SZ, units(L"DiskDrive\0\0")};
  devices.properties[{2, SPDRP_LOCATION_INFORMATION}] = {REG_SZ, units(L"abc\0def")};
  devices.properties[{2, SPDRP_FRIENDLYNAME}] = {REG_SZ, L"open"};
  fake::ScopedDevices installed(devices);
  // The manager gets the table directly, but the scope above is still needed: the fake functions
  // read the properties from the installed state.
  CDeviceManager manager(&kVolumeInterfaceClass, devices.table);
  SP_DEVINFO_DATA disk{};
  // The fake property lookup uses nothing but DevInst, so the other members can stay zero.
  disk.DevInst = 2;
  // Four outcomes follow: another registry type gives null, a text ends at its first zero ("abc"),
  // a text stored without a zero is kept whole ("open"), and a property that is not stored gives
  // null.
  EXPECT_TRUE(manager.getRegistryPropertyString(disk, SPDRP_CLASS)->isNull());
  EXPECT_EQ(wide(manager.getRegistryPropertyString(disk, SPDRP_LOCATION_INFORMATION)), L"abc");
  EXPECT_EQ(wide(manager.getRegistryPropertyString(disk, SPDRP_FRIENDLYNAME)), L"open");
  EXPECT_TRUE(manager.getRegistryPropertyString(disk, SPDRP_MFG)->isNull());
}

TEST(DeviceManagerDeathTest, NullClassAndNullBlockFailTheirChecks) {
  EXPECT_DEATH(CDeviceManager devices(nullptr, DeviceCalls{}), "check failed: interfaceClass");
  EXPECT_DEATH(
      {
        CDeviceManager devices(&kVolumeInterfaceClass, DeviceCalls{});
        DWORD type = 0;
        SP_DEVINFO_DATA device{};
        devices.getRegistryProperty(nullptr, type, device, SPDRP_CLASS);
      },
      "check failed: block");
}

}  // namespace
}  // namespace win32
}  // namespace quon
