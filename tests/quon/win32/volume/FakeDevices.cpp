#include "tests/quon/win32/volume/FakeDevices.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace quon {
namespace win32 {
namespace fake {

namespace {

// The state of the innermost ScopedDevices.
Devices& state() { return **quon::internal::OverrideForTesting<Devices*>::installed(); }

// A handle that is merely not null; the fakes ignore it.
const HDEVINFO kSet = reinterpret_cast<HDEVINFO>(0x5e7);

HDEVINFO WINAPI classDevs(const GUID*, PCWSTR, HWND, DWORD) { return kSet; }
BOOL WINAPI destroyList(HDEVINFO) { return TRUE; }

BOOL WINAPI enumInterfaces(HDEVINFO, PSP_DEVINFO_DATA, const GUID*, DWORD index,
                           PSP_DEVICE_INTERFACE_DATA data) {
  // There is one interface, at index 0. A wrong cbSize also looks like the end of the list, so a
  // caller that forgets to set it finds no device.
  if (index > 0 || data->cbSize != sizeof *data) {
    SetLastError(ERROR_NO_MORE_ITEMS);
    return FALSE;
  }
  data->Reserved = 1;
  return TRUE;
}

BOOL WINAPI interfaceDetail(HDEVINFO, PSP_DEVICE_INTERFACE_DATA,
                            PSP_DEVICE_INTERFACE_DETAIL_DATA_W detail, DWORD size, PDWORD needed,
                            PSP_DEVINFO_DATA device) {
  const DWORD bytes = static_cast<DWORD>(sizeof(DWORD) + (state().volumePath.size() + 1) * 2);
  if (!detail) {
    *needed = bytes;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  // What Wine's 32-bit setupapi demands.
  if (detail->cbSize != 6 || size < bytes || !device || device->cbSize != sizeof *device) {
    SetLastError(ERROR_INVALID_USER_BUFFER);
    return FALSE;
  }
  std::wmemcpy(detail->DevicePath, state().volumePath.c_str(), state().volumePath.size() + 1);
  device->DevInst = 1;
  return TRUE;
}

BOOL WINAPI openInfo(HDEVINFO, PCWSTR id, HWND, DWORD, PSP_DEVINFO_DATA device) {
  // Takes ids in the form that idOf makes: "DEV2" opens device 2.
  if (std::wcsncmp(id, L"DEV", 3) != 0 || device->cbSize != sizeof *device) return FALSE;
  device->DevInst = static_cast<DEVINST>(std::wcstoul(id + 3, nullptr, 10));
  return TRUE;
}

BOOL WINAPI registryProperty(HDEVINFO, PSP_DEVINFO_DATA device, DWORD property, PDWORD type,
                             PBYTE buffer, DWORD size, PDWORD needed) {
  auto found = state().properties.find({device->DevInst, property});
  if (found == state().properties.end()) {
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
  }
  const DWORD bytes = static_cast<DWORD>(found->second.bytes.size() * 2);
  *needed = bytes;
  if (type) *type = found->second.type;
  if (!buffer || size < bytes) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(buffer, found->second.bytes.data(), bytes);
  return TRUE;
}

CONFIGRET WINAPI parent(PDEVINST result, DEVINST child, ULONG) {
  auto found = state().parentOf.find(child);
  if (found == state().parentOf.end()) return CR_NO_SUCH_DEVNODE;
  *result = found->second;
  return CR_SUCCESS;
}

std::wstring idOf(DEVINST instance) { return L"DEV" + std::to_wstring(instance); }

CONFIGRET WINAPI idSize(PULONG length, DEVINST instance, ULONG) {
  *length = static_cast<ULONG>(idOf(instance).size());
  return CR_SUCCESS;
}

CONFIGRET WINAPI deviceID(DEVINST instance, PWSTR buffer, ULONG size, ULONG) {
  const std::wstring id = idOf(instance);
  // The length from idSize leaves out the zero, so a caller must add one: "DEV2" is reported as 4
  // and needs room for 5.
  if (size < id.size() + 1) return CR_BUFFER_SMALL;
  std::wmemcpy(buffer, id.c_str(), id.size() + 1);
  return CR_SUCCESS;
}

// Fills the last two table slots: functions that exist but find nothing, in contrast to a null
// slot for a function that is missing.
CONFIGRET WINAPI noRelative(PDEVINST, DEVINST, ULONG) { return CR_NO_SUCH_DEVNODE; }

}  // namespace

Devices::Devices()
    : table{&classDevs, &destroyList,      &enumInterfaces, &interfaceDetail,
            &openInfo,  &registryProperty, &parent,         &idSize,
            &deviceID,  &noRelative,       &noRelative} {}

}  // namespace fake
}  // namespace win32
}  // namespace quon
