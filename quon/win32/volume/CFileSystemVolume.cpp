#include "quon/win32/volume/CFileSystemVolume.h"

#include "quon/core/Check.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/errors/CException.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/Win32Error.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/volume/CDeviceManager.h"
#include "quon/win32/volume/VolumePath.h"

namespace quon {
namespace win32 {

namespace {

P<IURI> rootURI(const String& root) { return getPathes()->pathToURI(withTrailingBackslash(root)); }

}  // namespace

CFileSystemVolume::CFileSystemVolume(const String& idOrPath)
    : name_(idOrPath->startsWith("osfs:", 0) ? withTrailingBackslash(idOrPath.substring(5, -1))
                                             : String::toWCharString(idOrPath)) {
  QUON_DCHECK(!idOrPath->isNull());
}

String CFileSystemVolume::getVolumeGUIDName(DWORD* error) const {
  return volumes_.getVolumeNameForMountPoint(name_, error);
}

String CFileSystemVolume::getID() {
  String id;
  if (volumes_.hasMountPointNames()) {
    DWORD error = 0;
    id = getVolumeGUIDName(&error);
    // Mend: both not-found codes; Wine reports a missing drive with 2,
    // Windows a missing folder with 3, and a test of 3 alone would give a
    // missing drive an id of its own.
    if (id->isNull() && (error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND)) {
      P<IURI> uri = getPathes()->pathToURI(name_);
      if (!getSystem()->folderExists(uri.get())) {
        throwWin32Error(ERROR_PATH_NOT_FOUND, String(), nullptr);
      }
    }
  }
  if (id->isNull()) id = name_;
  return String("osfs:") + id;
}

String CFileSystemVolume::getLabel() { return volumes_.getVolumeLabel(name_); }

P<IEnum> CFileSystemVolume::getMountPoints() {
  const String guid = getVolumeGUIDName();
  P<CArray> points = CArray::create();
  // Null here means no GUID name or no mount path function, and leads to the scan of drive roots.
  // An enumeration that is merely empty does not: the volume then has no mount points.
  P<IEnum> paths = guid->isNull() ? nullptr : volumes_.getMountPaths(guid);
  if (paths) {
    while (paths->hasMore()) points->add(rootURI(String(nextAsString(*paths))).get());
    return points->getEnum();
  }
  P<IEnum> roots = volumes_.enumDriveRoots();
  while (roots->hasMore()) {
    const String root(nextAsString(*roots));
    bool belongs = root->equals(name_.get(), 0, -1);
    if (!belongs && !guid->isNull()) {
      String rootGuid;
      try {
        // A root that raises leaves rootGuid null and does not belong, so the remaining roots are
        // still tried.
        rootGuid = volumes_.getVolumeNameForMountPoint(root);
      } catch (const CException&) {
      }
      belongs = !rootGuid->isNull() && rootGuid->equals(guid.get(), 0, -1);
    }
    if (belongs) points->add(rootURI(root).get());
  }
  return points->getEnum();
}

std::int64_t CFileSystemVolume::getFreeSpace() {
  std::int64_t total = 0;
  // This is the free space of the whole volume. getAvailableSpace takes the caller's share, which
  // a disk quota can make smaller.
  volumes_.getFreeSpace(name_, nullptr, &total);
  return total;
}

std::int64_t CFileSystemVolume::getAvailableSpace() {
  std::int64_t available = 0;
  volumes_.getFreeSpace(name_, &available, nullptr);
  return available;
}

String CFileSystemVolume::getDeviceLocation() {
  const String guid = getVolumeGUIDName();
  if (guid->isNull()) return String::empty();
  CDeviceManager devices(&kVolumeInterfaceClass);
  SP_DEVINFO_DATA volume, disk, controller;
  // The location is that of the controller, two steps up: volume to disk, then disk to controller.
  // The class test below stops the climb when the volume's parent is not a disk drive.
  if (!devices.findVolumeDevice(volume, guid) || !devices.openParentDeviceInfo(disk, volume)) {
    return String::empty();
  }
  const String diskClass = devices.getRegistryPropertyString(disk, SPDRP_CLASS);
  if (diskClass->isNull() || !diskClass->equalsIgnoreCase("DiskDrive", 0, -1) ||
      !devices.openParentDeviceInfo(controller, disk)) {
    return String::empty();
  }
  const String location = devices.getRegistryPropertyString(controller, SPDRP_LOCATION_INFORMATION);
  // A text of three characters or fewer counts as no location.
  return !location->isNull() && location->getLength() > 3 ? location : String::empty();
}

P<IFileSystemVolume> createFileSystemVolume(const String& idOrPath) {
  return P<IFileSystemVolume>::adopt(new CFileSystemVolume(idOrPath));
}

}  // namespace win32
}  // namespace quon
