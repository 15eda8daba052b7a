#ifndef QUON_WIN32_VOLUME_DEVICECALLS_H
#define QUON_WIN32_VOLUME_DEVICECALLS_H

#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace win32 {

// The six setupapi and five cfgmgr32 functions a CDeviceManager needs; any
// may be null (not found), and then the manager is unusable.
struct DeviceCalls {
  HDEVINFO(WINAPI* getClassDevs)(const GUID*, PCWSTR, HWND, DWORD);
  BOOL(WINAPI* destroyDeviceInfoList)(HDEVINFO);
  BOOL(WINAPI* enumDeviceInterfaces)
  (HDEVINFO, PSP_DEVINFO_DATA, const GUID*, DWORD, PSP_DEVICE_INTERFACE_DATA);
  BOOL(WINAPI* getDeviceInterfaceDetail)
  (HDEVINFO, PSP_DEVICE_INTERFACE_DATA, PSP_DEVICE_INTERFACE_DETAIL_DATA_W, DWORD, PDWORD,
   PSP_DEVINFO_DATA);
  BOOL(WINAPI* openDeviceInfo)(HDEVINFO, PCWSTR, HWND, DWORD, PSP_DEVINFO_DATA);
  BOOL(WINAPI* getDeviceRegistryProperty)
  (HDEVINFO, PSP_DEVINFO_DATA, DWORD, PDWORD, PBYTE, DWORD, PDWORD);
  CONFIGRET(WINAPI* getParent)(PDEVINST, DEVINST, ULONG);
  CONFIGRET(WINAPI* getDeviceIDSize)(PULONG, DEVINST, ULONG);
  CONFIGRET(WINAPI* getDeviceID)(DEVINST, PWSTR, ULONG, ULONG);
  CONFIGRET(WINAPI* getChild)(PDEVINST, DEVINST, ULONG);
  CONFIGRET(WINAPI* getSibling)(PDEVINST, DEVINST, ULONG);

  // All eleven were found.
  bool isComplete() const;
  // From setupapi.dll and cfgmgr32.dll by name, looked up once per process;
  // the modules stay loaded.
  static const DeviceCalls& system();
  // What the device managers made without a table use: the table of the
  // innermost OverrideForTesting<DeviceCalls>, else system().
  static const DeviceCalls& current() { return quon::internal::currentCalls<DeviceCalls>(); }
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_VOLUME_DEVICECALLS_H
