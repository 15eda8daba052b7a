/*
 * Fills a table of device function pointers by name from setupapi.dll and cfgmgr32.dll, or hands
 * out a substitute table instead. A caller asks for the current table: the hooked one if set, else
 * one looked up on the spot. Lookup does not stop at a name it cannot find, so completeness is a
 * separate question to ask before calling through the table.
 */
#include "quon/win32/volume/DeviceFunctions.h"

#include <atomic>

#include "quon/win32/FindExport.h"

namespace quon {
namespace win32 {

namespace {

// Atomic for the pointer alone: the table behind it must not change while other threads may be
// copying it.
std::atomic<const DeviceFunctions*>& hook() {
  static std::atomic<const DeviceFunctions*> table(nullptr);
  return table;
}

}  // namespace

bool DeviceFunctions::isComplete() const {
  return getClassDevs && destroyDeviceInfoList && enumDeviceInterfaces &&
         getDeviceInterfaceDetail && openDeviceInfo && getDeviceRegistryProperty && getParent &&
         getDeviceIDSize && getDeviceID && getChild && getSibling;
}

DeviceFunctions DeviceFunctions::fromSystem() {
  DeviceFunctions table{};
  // Never freed, because the pointers stored below lead into the module and would dangle once it
  // unloaded.
  HMODULE setup = LoadLibraryA("setupapi.dll");
  table.getClassDevs = findExport<decltype(table.getClassDevs)>(setup, "SetupDiGetClassDevsW");
  table.destroyDeviceInfoList =
      findExport<decltype(table.destroyDeviceInfoList)>(setup, "SetupDiDestroyDeviceInfoList");
  table.enumDeviceInterfaces =
      findExport<decltype(table.enumDeviceInterfaces)>(setup, "SetupDiEnumDeviceInterfaces");
  table.getDeviceInterfaceDetail = findExport<decltype(table.getDeviceInterfaceDetail)>(
      setup, "SetupDiGetDeviceInterfaceDetailW");
  table.openDeviceInfo = findExport<decltype(table.openDeviceInfo)>(setup, "SetupDiOpenDeviceInfoW");
  table.getDeviceRegistryProperty = findExport<decltype(table.getDeviceRegistryProperty)>(
      setup, "SetupDiGetDeviceRegistryPropertyW");
  HMODULE config = LoadLibraryA("cfgmgr32.dll");
  table.getParent = findExport<decltype(table.getParent)>(config, "CM_Get_Parent");
  table.getDeviceIDSize = findExport<decltype(table.getDeviceIDSize)>(config, "CM_Get_Device_ID_Size");
  table.getDeviceID = findExport<decltype(table.getDeviceID)>(config, "CM_Get_Device_IDW");
  table.getChild = findExport<decltype(table.getChild)>(config, "CM_Get_Child");
  table.getSibling = findExport<decltype(table.getSibling)>(config, "CM_Get_Sibling");
  return table;
}

const DeviceFunctions* setDeviceFunctionsHook(const DeviceFunctions* table) {
  return hook().exchange(table);
}

DeviceFunctions currentDeviceFunctions() {
  const DeviceFunctions* table = hook().load();
  // Answers a copy, so a hook set later leaves it as it is. Without a hook each call repeats the
  // whole lookup.
  return table ? *table : DeviceFunctions::fromSystem();
}

}  // namespace win32
}  // namespace quon
