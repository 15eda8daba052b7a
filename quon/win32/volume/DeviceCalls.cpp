#include "quon/win32/volume/DeviceCalls.h"

#include "quon/win32/internal/BindExport.h"

namespace quon {
namespace win32 {

namespace {

DeviceCalls lookUp() {
  DeviceCalls calls{};
  HMODULE setup = LoadLibraryA("setupapi.dll");
  internal::bindExport(calls.getClassDevs, setup, "SetupDiGetClassDevsW");
  internal::bindExport(calls.destroyDeviceInfoList, setup, "SetupDiDestroyDeviceInfoList");
  internal::bindExport(calls.enumDeviceInterfaces, setup, "SetupDiEnumDeviceInterfaces");
  internal::bindExport(calls.getDeviceInterfaceDetail, setup, "SetupDiGetDeviceInterfaceDetailW");
  internal::bindExport(calls.openDeviceInfo, setup, "SetupDiOpenDeviceInfoW");
  internal::bindExport(calls.getDeviceRegistryProperty, setup, "SetupDiGetDeviceRegistryPropertyW");
  HMODULE config = LoadLibraryA("cfgmgr32.dll");
  internal::bindExport(calls.getParent, config, "CM_Get_Parent");
  internal::bindExport(calls.getDeviceIDSize, config, "CM_Get_Device_ID_Size");
  internal::bindExport(calls.getDeviceID, config, "CM_Get_Device_IDW");
  internal::bindExport(calls.getChild, config, "CM_Get_Child");
  internal::bindExport(calls.getSibling, config, "CM_Get_Sibling");
  return calls;
}

}  // namespace

bool DeviceCalls::isComplete() const {
  return getClassDevs && destroyDeviceInfoList && enumDeviceInterfaces &&
         getDeviceInterfaceDetail && openDeviceInfo && getDeviceRegistryProperty && getParent &&
         getDeviceIDSize && getDeviceID && getChild && getSibling;
}

const DeviceCalls& DeviceCalls::system() {
  // Mend: a lookup per manager would load both modules again for every
  // device query, taking a module reference each time that is never given
  // back, for the same eleven addresses.
  static const DeviceCalls calls = lookUp();
  return calls;
}

}  // namespace win32
}  // namespace quon
