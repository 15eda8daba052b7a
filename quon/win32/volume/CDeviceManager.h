#ifndef QUON_WIN32_VOLUME_CDEVICEMANAGER_H
#define QUON_WIN32_VOLUME_CDEVICEMANAGER_H

#include "quon/core/CObject.h"
#include "quon/core/memory/IMemoryBlock.h"
#include "quon/text/String.h"
#include "quon/win32/volume/DeviceCalls.h"

namespace quon {
namespace win32 {

// GUID_DEVINTERFACE_VOLUME.
extern const GUID kVolumeInterfaceClass;

// Questions about the device tree for the volumes: which device carries a
// volume, which is the parent of another, what a device's registry
// properties say. Usable only when all eleven functions were found and the
// device information set opened; otherwise every query answers false or the
// null string at once. Nothing raises. Made for one query, by one thread.
//
//   CDeviceManager devices(&kVolumeInterfaceClass);
//   SP_DEVINFO_DATA volume, disk;
//   if (devices.findVolumeDevice(volume, guid) && devices.openParentDeviceInfo(disk, volume))
//     devices.getRegistryPropertyString(disk, SPDRP_CLASS);  // "DiskDrive"
class CDeviceManager : public CObject {
 public:
  // Over DeviceCalls::current(); opens the present devices of the
  // interface class |interfaceClass| (not null).
  explicit CDeviceManager(const GUID* interfaceClass);
  // Over |calls|, for a test that describes a device tree to this one
  // manager.
  CDeviceManager(const GUID* interfaceClass, const DeviceCalls& calls);
  CDeviceManager(const CDeviceManager&) = delete;
  CDeviceManager& operator=(const CDeviceManager&) = delete;
  ~CDeviceManager() override;

  bool isUsable() const { return set_ != INVALID_HANDLE_VALUE; }
  // Opens the device |instance| into the set and fills |device|.
  bool openDeviceInfo(SP_DEVINFO_DATA& device, DEVINST instance);
  bool openParentDeviceInfo(SP_DEVINFO_DATA& parent, const SP_DEVINFO_DATA& child);
  // |block| (not null) receives the property's bytes and |type| its
  // registry type.
  bool getRegistryProperty(IMemoryBlock* block, DWORD& type, SP_DEVINFO_DATA& device,
                           DWORD property);
  // A REG_SZ property's text up to its first zero or the end of the block,
  // whichever comes first; null when unreadable or of another type.
  String getRegistryPropertyString(SP_DEVINFO_DATA& device, DWORD property);
  bool getInterfaceDevicePath(String& path, SP_DEVINFO_DATA& device,
                              SP_DEVICE_INTERFACE_DATA& interfaceData);
  // A volume device whose path maps to |guidPath| (exact comparison); the
  // volume interface class is searched whatever the set's class.
  bool findVolumeDevice(SP_DEVINFO_DATA& device, const String& guidPath);

 private:
  DeviceCalls functions_;
  HDEVINFO set_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_VOLUME_CDEVICEMANAGER_H
