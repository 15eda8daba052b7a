#ifndef TESTS_QUON_WIN32_VOLUME_FAKEDEVICES_H
#define TESTS_QUON_WIN32_VOLUME_FAKEDEVICES_H

#include <windows.h>

#include <map>
#include <string>

#include "quon/core/internal/OverrideForTesting.h"
#include "quon/win32/volume/DeviceCalls.h"

namespace quon {
namespace win32 {
namespace fake {

// A device tree behind a DeviceCalls table: one volume interface whose
// device path is |volumePath|, on device 1, whose parent is 2 (the disk),
// whose parent is 3 (its controller). Devices are opened by the id
// "DEV<n>". Properties are stored per device and property code as bytes
// with a registry type.
struct Devices {
  struct Property {
    DWORD type;
    std::wstring bytes;  // UTF-16 units as stored, zeros included as given
  };
  std::wstring volumePath = L"\\\\?\\STORAGE#Volume#1";
  std::map<DEVINST, DEVINST> parentOf = {{1, 2}, {2, 3}};
  std::map<std::pair<DEVINST, DWORD>, Property> properties;

  DeviceCalls table;
  Devices();
};

// Installs a copy of |devices|' table as the library's device table, and
// |devices| as the state the fake functions read, for its lifetime.
class ScopedDevices {
 public:
  explicit ScopedDevices(Devices& devices) : calls_(devices.table), state_(&devices) {}

 private:
  quon::internal::OverrideForTesting<DeviceCalls> calls_;
  quon::internal::OverrideForTesting<Devices*> state_;
};

}  // namespace fake
}  // namespace win32
}  // namespace quon

#endif  // TESTS_QUON_WIN32_VOLUME_FAKEDEVICES_H
