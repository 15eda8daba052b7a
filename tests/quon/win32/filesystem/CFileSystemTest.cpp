#include <windows.h>

#include <dbt.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/errors/CInvalidVolumeIDError.h"
#include "quon/win32/filesystem/CFileSystem.h"
#include "quon/win32/filesystem/FileSystemManager.h"
#include "quon/win32/filesystem/FileSystemPicture.h"
#include "quon/win32/filesystem/IFileSystemManager.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/icon/IWin32Icon.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/volume/CFileSystemVolume.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Com.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Strings.h"
#include "tests/support/TestFolder.h"
#include "tests/support/URIs.h"

namespace quon {
namespace win32 {
namespace {

using testing_support::CaseLabel;
using testing_support::ComOnThisThread;
using testing_support::ScopedScreenDC;
using testing_support::TestFolder;
using testing_support::TOwnedGdiObject;
using testing_support::uriOf;
using testing_support::wide;
using Texts = std::vector<std::wstring>;

std::wstring fileURIOf(const std::wstring& path) {
  return wide(getSystem()->pathToURI(String::copyWide(path.c_str()))->toString());
}

// Uses up the enumeration and keeps its order, so two lists compare equal only if their order
// matches as well.
Texts textsOf(P<IEnum> items) {
  Texts texts;
  while (items->hasMore()) {
    P<IBase> item = items->next();
    if (IURI* asURI = dynamic_cast<IURI*>(item.get())) {
      texts.push_back(wide(asURI->toString()));
    } else {
      // An item that is not a URI is read as a string, which lets one helper serve enumerations of
      // either kind.
      texts.push_back(wide(String(dynamic_cast<IString*>(item.get()))));
    }
  }
  return texts;
}

P<CFileSystem> makeFileSystem() { return P<CFileSystem>::adopt(new CFileSystem()); }

TEST(CFileSystemTest, SchemesAndVolumeIds) {
  P<CFileSystem> files = makeFileSystem();
  EXPECT_TRUE(files->supportsURI(uriOf(L"file:///C:/x").get()));
  EXPECT_TRUE(files->supportsURI(uriOf(L"shellid:/").get()));
  EXPECT_FALSE(files->supportsURI(uriOf(L"winresicon:/x").get()));
  EXPECT_TRUE(files->isVirtualURI(uriOf(L"shellid:/").get()));
  EXPECT_FALSE(files->isVirtualURI(uriOf(L"file:///C:/x").get()));

  EXPECT_TRUE(files->getVolume(String(L"osfs:C:\\")));
  try {
    files->getVolume(String(L"C:\\"));
    ADD_FAILURE() << "no error";
  } catch (const CInvalidVolumeIDError& error) {
    EXPECT_EQ(wide(error.getDescription()), L"Invalid volume id: C:\\");
  }
  const Texts all = textsOf(files->getVolumes(String()));
  EXPECT_FALSE(all.empty());
  for (const std::wstring& id : all) EXPECT_EQ(id.rfind(L"osfs:", 0), 0u) << id;
  EXPECT_EQ(textsOf(files->getVolumes(String("file"))), all);
  EXPECT_EQ(textsOf(files->getVolumes(String("File"))), Texts{});
  EXPECT_EQ(textsOf(files->getVolumes(String::empty())), Texts{});
}

TEST(CFileSystemTest, RootsAndPaths) {
  ComOnThisThread com;
  TestFolder folder;
  const std::wstring file = folder / L"item.txt";
  ASSERT_TRUE(testing_support::writeBytes(file, "x"));
  P<CFileSystem> files = makeFileSystem();
  EXPECT_EQ(textsOf(files->getRoots()), Texts{L"shellid:/"});
  EXPECT_EQ(textsOf(files->getPathURIs(uriOf(L"shellid:/").get())), Texts{L"shellid:/"});

  const Texts way = textsOf(files->getPathURIs(getSystem()->pathToURI(String(file.c_str())).get()));
  ASSERT_GE(way.size(), 4u);
  EXPECT_EQ(way[0], L"shellid:/");
  // My Computer has no path: it stays a "shellid" URI, in folder form.
  EXPECT_EQ(way[1].rfind(L"shellid:/", 0), 0u) << way[1];
  EXPECT_EQ(way[1].back(), L'/');
  EXPECT_EQ(way.back(), fileURIOf(file) + L"/");
  EXPECT_EQ(way[way.size() - 2], fileURIOf(folder.path()));
  for (size_t i = 2; i < way.size(); ++i) {
    EXPECT_EQ(way[i].rfind(L"file:///", 0), 0u) << way[i];
    EXPECT_EQ(way[i].back(), L'/') << way[i];
  }
}

TEST(CFileSystemTest, DesktopAsFileURI) {
  ComOnThisThread com;
  wchar_t desktop[MAX_PATH] = {};
  ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, desktop, CSIDL_DESKTOP, FALSE));
  EXPECT_EQ(wide(toFileURI(uriOf(L"shellid:/").get())->toString()),
            fileURIOf(std::wstring(desktop) + L"\\"));
  P<IURI> file = uriOf(L"file:///C:/x");
  EXPECT_EQ(toFileURI(file.get()).get(), file.get());
}

TEST(CFileSystemTest, SystemShellURIOfTheDocumentsFolder) {
  ComOnThisThread com;
  P<IURI> shell = getSystem()->getSpecialFolderShellURI(0);
  ASSERT_TRUE(shell);
  const std::wstring text = wide(shell->toString());
  EXPECT_EQ(text.rfind(L"shellid:/", 0), 0u) << text;
  EXPECT_EQ(text.back(), L'/');
  // The shell form and the plain form are two routes to one folder, so converting the first must
  // give exactly the second.
  EXPECT_EQ(wide(toFileURI(shell.get())->toString()),
            wide(getSystem()->getDocumentsFolder(0)->toString()));
}

TEST(CFileSystemTest, VolumeOfAShare) {
  // GetVolumePathNameW places no UNC path under Wine, so both forms take the
  // share root; nothing here touches the share.
  P<CFileSystem> files = makeFileSystem();
  struct Case {
    const char* name;
    std::wstring uri;
  } cases[] = {
      {"short path", L"file://quonserver/share/folder/file.txt"},
      {"path the converter makes \\\\?\\UNC\\",
       L"file://quonserver/share/" + std::wstring(250, L'd') + L"/file.txt"},
  };
  for (const Case& c : cases) {
    P<IFileSystemVolume> volume = files->getVolumeForURI(uriOf(c.uri).get());
    EXPECT_EQ(wide(dynamic_cast<CFileSystemVolume&>(*volume).getName()), L"\\\\quonserver\\share\\")
        << c.name;
  }
}

TEST(CFileSystemTest, VolumeOfALocalFile) {
  TestFolder folder;
  P<CFileSystem> files = makeFileSystem();
  P<IFileSystemVolume> volume =
      files->getVolumeForURI(getSystem()->pathToURI(String(folder.path().c_str())).get());
  // The first three characters are the drive root, such as "C:\". This expects the test folder to
  // be on a lettered drive and not below a volume mounted in a folder.
  const std::wstring expected = folder.path().substr(0, 3);
  EXPECT_EQ(wide(dynamic_cast<CFileSystemVolume&>(*volume).getName()), expected);
  EXPECT_GT(files->getAvailableSpace(getSystem()->pathToURI(String(folder.path().c_str())).get()),
            0);
}

TEST(CFileSystemTest, OwnIconIsTheBuiltInPicture) {
  P<IURI> uri = makeFileSystem()->getIconURI();
  ASSERT_TRUE(uri);
  P<IIcon> icon = getIconFactory()->loadIcon(uri.get());
  ASSERT_EQ(icon->getSize().width, 16);
  ASSERT_EQ(icon->getSize().height, 16);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(dynamic_cast<IWin32Icon&>(*icon).getHandle(), &info));
  const TOwnedGdiObject<HBITMAP> colour(info.hbmColor);
  const TOwnedGdiObject<HBITMAP> mask(info.hbmMask);
  std::vector<unsigned char> pixels(kFileSystemPictureBytes);
  BITMAPINFO format = {};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = 16;
  format.bmiHeader.biHeight = -16;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  GetDIBits(ScopedScreenDC().get(), info.hbmColor, 0, 16, pixels.data(), &format, DIB_RGB_COLORS);
  // Read back in Windows' order (blue, green, red, alpha): the same colours.
  int opaque = 0;
  for (int at = 0; at < kFileSystemPictureBytes; at += 4) {
    const unsigned char* source = kFileSystemPicture + at;
    EXPECT_EQ(pixels[at], source[2]) << "blue of pixel " << at / 4;
    EXPECT_EQ(pixels[at + 1], source[1]) << "green of pixel " << at / 4;
    EXPECT_EQ(pixels[at + 2], source[0]) << "red of pixel " << at / 4;
    opaque += source[3] == 255;
  }
  EXPECT_GT(opaque, 0);
}

TEST(CFileSystemTest, FileIconOfAFileInTheTestFolder) {
  ComOnThisThread com;
  TestFolder folder;
  ASSERT_TRUE(testing_support::writeBytes(folder / L"a.txt", "a"));
  EXPECT_TRUE(getFileIconURI(
      getSystem()->pathToURI(String::copyWide((folder / L"a.txt").c_str())).get(), false));
  EXPECT_FALSE(getFileIconURI(uriOf(L"file:///C:/no/such/folder/x.txt").get(), false));
}

// Counts the events and remembers which file system sent the last one. The counters are atomic so
// that they can be read from a thread other than the one that is told. The plain pointer is read
// only after the sends have returned.
class CountingListener : public CObject, public virtual IFileSystemVolumeListener {
 public:
  std::atomic<int> arrived{0}, removed{0};
  IFileSystem* from = nullptr;
  void volumesArrived(IFileSystem* fileSystem) override {
    from = fileSystem;
    ++arrived;
  }
  void volumesRemoved(IFileSystem* fileSystem) override {
    from = fileSystem;
    ++removed;
  }
};

// A device event for |deviceType| sent to |window| (HWND_BROADCAST: to
// every top-level window, this process's hidden ones included).
void sendDeviceChange(HWND window, WPARAM event, DWORD deviceType, UINT message = WM_DEVICECHANGE) {
  DEV_BROADCAST_HDR header{};
  header.dbch_size = sizeof header;
  header.dbch_devicetype = deviceType;
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(window, message, event, reinterpret_cast<LPARAM>(&header), SMTO_ABORTIFHUNG,
                      2000, &answer);
}

TEST(CFileSystemTest, DeviceChangesTellEveryListener) {
  getSystem();
  P<CFileSystem> files = makeFileSystem();
  EXPECT_EQ(files->getWindowHandleForTesting(), nullptr);
  P<CountingListener> first = P<CountingListener>::adopt(new CountingListener());
  P<CountingListener> second = P<CountingListener>::adopt(new CountingListener());
  files->addVolumeListener(first.get());
  const HWND window = files->getWindowHandleForTesting();
  ASSERT_NE(window, nullptr);
  files->addOwnedVolumeListener(second.get());
  EXPECT_EQ(files->getWindowHandleForTesting(), window);

  struct Case {
    const char* name;
    UINT message;
    WPARAM event;
    DWORD type;
    int arrived, removed;
  } cases[] = {
      {"arrival of a volume", WM_DEVICECHANGE, DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME, 1, 0},
      {"removal of a volume", WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_VOLUME, 0, 1},
      {"arrival of a port", WM_DEVICECHANGE, DBT_DEVICEARRIVAL, DBT_DEVTYP_PORT, 0, 0},
      {"query removal", WM_DEVICECHANGE, DBT_DEVICEQUERYREMOVE, DBT_DEVTYP_VOLUME, 0, 0},
      {"another message", WM_USER + 5, DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME, 0, 0},
  };
  for (const Case& c : cases) {
    first->arrived = first->removed = second->arrived = second->removed = 0;
    sendDeviceChange(window, c.event, c.type, c.message);
    for (CountingListener* listener : {first.get(), second.get()}) {
      EXPECT_EQ(listener->arrived, c.arrived) << c.name;
      EXPECT_EQ(listener->removed, c.removed) << c.name;
    }
  }
  EXPECT_EQ(first->from, static_cast<IFileSystem*>(files.get()));

  // The broadcast reaches the hidden window of this process too.
  first->arrived = 0;
  sendDeviceChange(HWND_BROADCAST, DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME);
  EXPECT_EQ(first->arrived, 1);

  // Without listeners nothing is told; re-adding keeps the window.
  files->removeVolumeListener(first.get());
  files->removeVolumeListener(second.get());
  sendDeviceChange(window, DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME);
  EXPECT_EQ(first->arrived, 1);
  files->addVolumeListener(first.get());
  EXPECT_EQ(files->getWindowHandleForTesting(), window);
  sendDeviceChange(window, DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME);
  EXPECT_EQ(first->arrived, 2);
  files->removeVolumeListener(first.get());
}

TEST(CFileSystemTest, ListenersChangingOnAnotherThreadWhileEventsArrive) {
  getSystem();
  P<CFileSystem> files = makeFileSystem();
  P<CountingListener> resident = P<CountingListener>::adopt(new CountingListener());
  files->addOwnedVolumeListener(resident.get());
  const HWND window = files->getWindowHandleForTesting();
  std::atomic<bool> stop{false};
  auto churn = std::async(std::launch::async, [&] {
    for (int round = 0; !stop; ++round) {
      P<CountingListener> passing = P<CountingListener>::adopt(new CountingListener());
      files->addOwnedVolumeListener(passing.get());
      files->removeVolumeListener(passing.get());
    }
  });
  for (int i = 0; i < 2000; ++i) sendDeviceChange(window, DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME);
  stop = true;
  ASSERT_EQ(churn.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_EQ(resident->arrived, 2000);
  files->removeVolumeListener(resident.get());
}

// URIs handed to a file system are not null: both the operating system's
// and the manager stop a null one at a check.
TEST(CFileSystemDeathTest, EveryOperationOnAURIChecksItAgainstNull) {
  struct Case {
    const char* name;
    std::function<void(IFileSystem&)> call;
  };
  const Case cases[] = {
      {"supportsURI", [](IFileSystem& f) { f.supportsURI(nullptr); }},
      {"getVolumeForURI", [](IFileSystem& f) { f.getVolumeForURI(nullptr); }},
      {"getAvailableSpace", [](IFileSystem& f) { f.getAvailableSpace(nullptr); }},
      {"getPathURIs", [](IFileSystem& f) { f.getPathURIs(nullptr); }},
      {"createFolderCursor", [](IFileSystem& f) { f.createFolderCursor(nullptr, String()); }},
      {"createShellFolderCursor", [](IFileSystem& f) { f.createShellFolderCursor(nullptr); }},
      {"isVirtualURI", [](IFileSystem& f) { f.isVirtualURI(nullptr); }},
      {"getFileObject", [](IFileSystem& f) { f.getFileObject(nullptr); }},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    EXPECT_DEATH(c.call(*makeFileSystem()), "check failed: uri");
    EXPECT_DEATH(c.call(*getFileSystemManager()), "check failed: uri");
  }
}

}  // namespace
}  // namespace win32
}  // namespace quon
