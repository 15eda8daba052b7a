#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/volume/CFileSystemVolume.h"
#include "quon/win32/volume/CVolumeManager.h"
#include "quon/win32/volume/VolumePath.h"
#include "tests/quon/win32/volume/FakeVolumes.h"
#include "tests/support/Strings.h"

namespace quon {
namespace win32 {
namespace {

using testing_support::text;
using testing_support::wide;
using Texts = std::vector<std::wstring>;

// Elements may be URIs or strings, so both are tried. Reading uses the enumeration up, so each
// comparison needs a new one.
Texts textsOf(P<IEnum> elements) {
  Texts texts;
  while (elements->hasMore()) {
    P<IBase> element = elements->next();
    if (IURI* uri = dynamic_cast<IURI*>(element.get())) {
      texts.push_back(wide(uri->toString()));
    } else {
      texts.push_back(wide(String(dynamic_cast<IString*>(element.get()))));
    }
  }
  return texts;
}

// A drive letter the machine does not have, as "Q:\".
std::wstring missingDrive() {
  const DWORD drives = GetLogicalDrives();
  for (wchar_t letter = L'Q'; letter <= L'Y'; ++letter) {
    // Bit 0 of the mask is A, so Q is bit 16. If no letter is free the failure is recorded and the
    // text is empty.
    if (!(drives & (1u << (letter - L'A')))) return std::wstring(1, letter) + L":\\";
  }
  ADD_FAILURE() << "every drive letter from Q to Y is taken";
  return L"";
}

TEST(VolumePathTest, TrailingBackslash) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {{L"C:/", L"C:\\"}, {L"C:\\", L"C:\\"}, {L"C:", L"C:\\"}};
  for (const Case& c : cases) EXPECT_EQ(wide(withTrailingBackslash(text(c.in))), c.out) << c.in;
}

TEST(FileSystemVolumeTest, NameFromIdOrPath) {
  // The prefix is cut off and the rest gets its final backslash. The capital OSFS below is taken
  // for a name and left as it is, with no backslash added.
  EXPECT_EQ(wide(CFileSystemVolume(text(L"osfs:C:")).getName()), L"C:\\");
  const std::wstring guid = L"\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\";
  EXPECT_EQ(wide(CFileSystemVolume(text(L"osfs:" + guid)).getName()), guid);
  // Only the exact prefix makes an id.
  EXPECT_EQ(wide(CFileSystemVolume(text(L"OSFS:C:")).getName()), L"OSFS:C:");
}

TEST(FileSystemVolumeTest, RealDriveC) {
  CFileSystemVolume volume(text(L"C:\\"));
  const std::wstring id = wide(volume.getID());
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(id.rfind(L"osfs:\\\\?\\Volume{", 0), 0u) << id;
  EXPECT_EQ(textsOf(volume.getMountPoints()), Texts{L"file:///C:/"});
  EXPECT_GT(volume.getFreeSpace(), 0);
  EXPECT_GT(volume.getAvailableSpace(), 0);
  // Wine has no device tree for its volumes.
  EXPECT_EQ(wide(volume.getDeviceLocation()), L"");
  const Texts roots = textsOf(CVolumeManager().enumDriveRoots());
  // The machine may have further drives, so the list is searched for C and not compared as a
  // whole.
  EXPECT_NE(std::find(roots.begin(), roots.end(), L"C:\\"), roots.end());
}

TEST(FileSystemVolumeTest, MissingDriveIsNotFound) {
  // Creating the volume stands outside the EXPECT_THROW: a missing drive must show when its id is
  // asked for, not before.
  CFileSystemVolume volume(text(missingDrive()));
  EXPECT_THROW(volume.getID(), CFileNotFoundError);
}

TEST(FakeVolumeTest, WithoutMountPointNamesIdsAndMountPointsUseRoots) {
  fake::Volumes machine;
  machine.driveRoots = {L"C:\\", L"D:\\"};
  // Without this function no GUID path can be found, so the root itself serves as id and as mount
  // point.
  machine.table.getVolumeNameForVolumeMountPoint = nullptr;
  fake::ScopedVolumes installed(machine);
  CFileSystemVolume volume(text(L"osfs:D:"));
  EXPECT_EQ(wide(volume.getID()), L"osfs:D:\\");
  EXPECT_EQ(textsOf(volume.getMountPoints()), Texts{L"file:///D:/"});
}

TEST(FakeVolumeTest, GuidVolumeMountPoints) {
  const std::wstring guid = L"\\\\?\\Volume{1}\\";
  fake::Volumes machine;
  machine.driveRoots = {L"C:\\", L"D:\\", L"E:\\"};
  machine.guidOfMountPoint = {
      {L"C:\\", L"\\\\?\\Volume{0}\\"}, {L"D:\\", guid}, {L"E:\\", guid}, {guid, guid}};
  machine.mountPaths = {L"D:\\", L"E:\\mnt"};
  fake::ScopedVolumes installed(machine);
  CFileSystemVolume volume(text(L"osfs:" + guid));
  EXPECT_EQ(wide(volume.getID()), L"osfs:" + guid);
  EXPECT_EQ(textsOf(volume.getMountPoints()), (Texts{L"file:///D:/", L"file:///E:/mnt/"}));
  // A first call that succeeds means the volume is mounted nowhere.
  machine.mountPathsFitNoBuffer = true;
  EXPECT_EQ(textsOf(volume.getMountPoints()), Texts{});
  // Without the mount-path function: the roots whose GUID path is the volume's.
  machine.table.getVolumePathNamesForVolumeName = nullptr;
  fake::ScopedVolumes again(machine);
  EXPECT_EQ(textsOf(CFileSystemVolume(text(guid)).getMountPoints()),
            (Texts{L"file:///D:/", L"file:///E:/"}));
}

TEST(FakeVolumeTest, FreeSpaceWithAndWithoutTheExtendedCall) {
  fake::Volumes machine;
  fake::ScopedVolumes installed(machine);
  CFileSystemVolume volume(text(L"C:\\"));
  // The two amounts differ so that a swap would show: 222 is free on the whole volume, 111 is
  // available to the caller.
  EXPECT_EQ(volume.getFreeSpace(), 222);
  EXPECT_EQ(volume.getAvailableSpace(), 111);
  machine.table.getDiskFreeSpaceEx = nullptr;
  fake::ScopedVolumes older(machine);
  CFileSystemVolume onOlder(text(L"C:\\"));
  // The older call reports clusters: 8 sectors * 512 bytes * 1000 free clusters = 4096000 bytes.
  // It has no separate amount for the caller, so both getters give the same.
  EXPECT_EQ(onOlder.getFreeSpace(), 8 * 512 * 1000);
  EXPECT_EQ(onOlder.getAvailableSpace(), 8 * 512 * 1000);
}

TEST(FakeVolumeTest, VolumePathNameBufferSizes) {
  fake::Volumes machine;
  fake::ScopedVolumes installed(machine);
  CVolumeManager volumes;
  struct Case {
    int length;
    // 200 characters give 2 * 200 + 2 = 402. The same sum for 10 would be 22, but 262 is expected,
    // so short paths get a minimum size.
    DWORD size;
  } cases[] = {{200, 402}, {10, 262}};
  for (const Case& c : cases) {
    // The root takes 3 of the characters, so the path is exactly as long as the case says.
    const std::wstring path = L"C:\\" + std::wstring(c.length - 3, L'x');
    EXPECT_EQ(wide(volumes.getVolumePathName(text(path))), L"C:\\") << c.length;
    EXPECT_EQ(machine.lastPathNameSize, c.size) << c.length;
  }
}

TEST(FakeVolumeTest, VolumeSearch) {
  fake::Volumes machine;
  machine.volumeNames = {L"\\\\?\\Volume{1}\\", L"\\\\?\\Volume{2}\\"};
  fake::ScopedVolumes installed(machine);
  EXPECT_EQ(textsOf(CVolumeManager().enumVolumeNames()), machine.volumeNames);
  // Without a way to close the search handle there must be no enumeration at all, although the
  // names could still be listed.
  machine.table.findVolumeClose = nullptr;
  EXPECT_TRUE(CVolumeManager(machine.table).enumVolumeNames().isNull());
}

TEST(FileSystemVolumeDeathTest, TheNullNameFailsItsCheck) {
  EXPECT_DEATH(CFileSystemVolume volume((String())), "check failed: !idOrPath");
}

}  // namespace
}  // namespace win32
}  // namespace quon
