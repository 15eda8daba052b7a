#include "quon/win32/volume/CDeviceManager.h"

#include <cstring>
#include <vector>

#include "quon/core/Check.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/win32/volume/CVolumeManager.h"

namespace quon {
namespace win32 {

const GUID kVolumeInterfaceClass = {
    0x53F5630D, 0xB6BF, 0x11D0, {0x94, 0xF2, 0x00, 0xA0, 0xC9, 0x1E, 0xFB, 0x8B}};

namespace {

// The records are cleared and sized before every call that fills one.
template <class Record>
void clearRecord(Record& record) {
  // SetupAPI rejects a record whose cbSize does not match the structure, so a record passed on
  // unsized would make the call fail.
  std::memset(&record, 0, sizeof record);
  record.cbSize = sizeof record;
}

// The size field of SP_DEVICE_INTERFACE_DETAIL_DATA_W in a 32-bit process:
// a DWORD and one wide character, packed. Wine's 32-bit setupapi accepts no
// other value.
constexpr DWORD kDetailSizeField = 6;

}  // namespace

CDeviceManager::CDeviceManager(const GUID* interfaceClass)
    : CDeviceManager(interfaceClass, DeviceCalls::current()) {}

CDeviceManager::CDeviceManager(const GUID* interfaceClass, const DeviceCalls& calls)
    : functions_(calls), set_(INVALID_HANDLE_VALUE) {
  QUON_DCHECK(interfaceClass);
  if (functions_.isComplete()) {
    set_ = functions_.getClassDevs(interfaceClass, nullptr, nullptr,
                                   DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  }
}

CDeviceManager::~CDeviceManager() {
  if (isUsable()) functions_.destroyDeviceInfoList(set_);
}

bool CDeviceManager::openDeviceInfo(SP_DEVINFO_DATA& device, DEVINST instance) {
  clearRecord(device);
  if (!isUsable()) return false;
  ULONG length = 0;
  // The reported length leaves out the terminating zero: an id of 20 characters needs a buffer of
  // 21.
  if (functions_.getDeviceIDSize(&length, instance, 0) != CR_SUCCESS) return false;
  std::vector<wchar_t> id(length + 1);
  return functions_.getDeviceID(instance, id.data(), length + 1, 0) == CR_SUCCESS &&
         functions_.openDeviceInfo(set_, id.data(), nullptr, 0, &device);
}

bool CDeviceManager::openParentDeviceInfo(SP_DEVINFO_DATA& parent, const SP_DEVINFO_DATA& child) {
  if (!isUsable()) return false;
  DEVINST instance = 0;
  if (functions_.getParent(&instance, child.DevInst, 0) != CR_SUCCESS) return false;
  // A set opened for volume interfaces need not contain the parent. Opening it by its instance id
  // adds it, so that property queries on it can use this set.
  return openDeviceInfo(parent, instance);
}

bool CDeviceManager::getRegistryProperty(IMemoryBlock* block, DWORD& type, SP_DEVINFO_DATA& device,
                                         DWORD property) {
  QUON_DCHECK(block);
  type = 0;
  if (!isUsable()) return false;
  DWORD needed = 0;
  if (!functions_.getDeviceRegistryProperty(set_, &device, property, &type, nullptr, 0, &needed) &&
      GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
    return false;
  }
  block->setSize(static_cast<int>(needed));
  return functions_.getDeviceRegistryProperty(set_, &device, property, &type, block->getData(),
                                              needed, &needed);
}

String CDeviceManager::getRegistryPropertyString(SP_DEVINFO_DATA& device, DWORD property) {
  P<CMemoryBlock> block = CMemoryBlock::create(0);
  DWORD type = 0;
  if (!getRegistryProperty(block.get(), type, device, property) || type != REG_SZ) {
    return String();
  }
  // Mend: a text stored without its zero ends at the block's end; read up
  // to its zero, as the plain steps read it, it would run past the block.
  const int units = block->getSize() / 2;
  // Registry texts have two bytes per character, so an odd last byte is ignored: 7 bytes give 3
  // units.
  const wchar_t* text = reinterpret_cast<const wchar_t*>(block->getData());
  int length = 0;
  while (length < units && text[length]) ++length;
  return String::copyWideChars(text, length);
}

bool CDeviceManager::getInterfaceDevicePath(String& path, SP_DEVINFO_DATA& device,
                                            SP_DEVICE_INTERFACE_DATA& interfaceData) {
  path = String();
  clearRecord(device);
  if (!isUsable()) return false;
  DWORD needed = 0;
  if (functions_.getDeviceInterfaceDetail(set_, &interfaceData, nullptr, 0, &needed, nullptr) ||
      GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
    return false;
  }
  // Elements of type DWORD align the buffer for the structure, and the extra one makes up for the
  // division: 50 bytes give 13 elements, or 52 bytes.
  std::vector<DWORD> buffer(needed / sizeof(DWORD) + 1);
  auto* detail = reinterpret_cast<PSP_DEVICE_INTERFACE_DETAIL_DATA_W>(buffer.data());
  detail->cbSize = kDetailSizeField;
  if (!functions_.getDeviceInterfaceDetail(set_, &interfaceData, detail, needed, nullptr,
                                           &device)) {
    return false;
  }
  path = String::copyWide(detail->DevicePath);
  return true;
}

bool CDeviceManager::findVolumeDevice(SP_DEVINFO_DATA& device, const String& guidPath) {
  if (!isUsable()) return false;
  for (DWORD index = 0;; ++index) {
    SP_DEVICE_INTERFACE_DATA interfaceData;
    clearRecord(interfaceData);
    if (!functions_.enumDeviceInterfaces(set_, nullptr, &kVolumeInterfaceClass, index,
                                         &interfaceData)) {
      return false;
    }
    String path;
    SP_DEVINFO_DATA candidate;
    // An interface without a readable path is skipped; only a failing enumeration ends the search.
    if (getInterfaceDevicePath(path, candidate, interfaceData) && path->getLength() > 0) {
      const String guid = CVolumeManager().getVolumeNameForMountPoint(path);
      if (!guid->isNull() && guid->equals(guidPath.get(), 0, -1)) {
        // Copied on a match only, so a failed search leaves the caller's record untouched.
        device = candidate;
        return true;
      }
    }
  }
}

}  // namespace win32
}  // namespace quon
