// Shell folders, item-ID lists, volumes and the file-system manager against
// the bare shell and kernel32 calls that do the same work.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <shlobj.h>
#include <shlwapi.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/win32/BenchFolder.h"
#include "benchmarks/win32/Handles.h"
#include "quon/core/P.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/filesystem/CFileSystem.h"
#include "quon/win32/filesystem/CFileSystemManager.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/shell/CShellFolder.h"
#include "quon/win32/shell/ShellIdURI.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/volume/CFileSystemVolume.h"

namespace {

using quon::P;
using quon::String;
using namespace quon::win32;
using quon::win32::internal::ScopedHandle;
using quon::win32::internal::WideText;

// Ties COM to a scope. It is declared first in the benchmarks that need it, so it is destroyed
// last, after the shell objects made later in the function have been let go.
class ComOnThisThread {
 public:
  ComOnThisThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComOnThisThread() { CoUninitialize(); }
};

// Holds one COM reference and releases it when it goes.
template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  explicit ComRef(Interface* object) : object_(object) {}
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (object_) object_->Release();
  }

  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }
  // Where a call that hands out a reference stores it; the object holds none yet.
  Interface** receive() { return &object_; }

 private:
  Interface* object_ = nullptr;
};

// Shell memory, freed as the call that made it asks.
using TaskItemIDList = bench::Scoped<ITEMIDLIST*, &CoTaskMemFree>;
using TaskText = bench::Scoped<wchar_t*, &CoTaskMemFree>;
using ShellItemIDList = bench::Scoped<ITEMIDLIST*, &ILFree>;

// The bytes of |list| with its terminator; empty for the null list.
std::string itemBytes(LPCITEMIDLIST list) {
  if (!list) return std::string();
  return std::string(reinterpret_cast<const char*>(list), CItemIDList::sizeOf(list) + 2);
}

// The file-system path |list| names; empty for none.
std::wstring pathOf(LPCITEMIDLIST list) {
  wchar_t path[MAX_PATH];
  if (!list || !SHGetPathFromIDListW(list, path)) return std::wstring();
  return path;
}

// A folder of 200 empty files in the benchmark folder, made for the walks
// and removed (file by file, then the folder) at exit.
class WalkedFolder {
 public:
  WalkedFolder() : path_(bench::BenchFolder::get().file(L"walk")) {
    CreateDirectoryW(path_.c_str(), nullptr);
    for (int i = 0; i < 200; ++i) {
      files_.push_back(path_ + L"\\entry" + std::to_wstring(i) + L".txt");
      ScopedHandle(CreateFileW(files_.back().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    }
  }
  ~WalkedFolder() {
    for (const std::wstring& file : files_) DeleteFileW(file.c_str());
    RemoveDirectoryW(path_.c_str());
  }
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
  std::vector<std::wstring> files_;
};

// Made after the benchmark folder, so gone before it is removed.
const std::wstring& walkedFolder() {
  static const WalkedFolder folder;
  return folder.path();
}

constexpr unsigned kWalkFlags = SHCONTF_FOLDERS | SHCONTF_NONFOLDERS;
constexpr unsigned kWalkAttributes = SFGAO_FOLDER | SFGAO_FILESYSTEM;

// Hands |visit| the attributes, the name in the folder and the parsing name
// of every item of |shell|.
template <class Visit>
void walkOurs(CShellFolder& shell, Visit visit) {
  const ComRef<IEnumIDList> items(shell.enumObjects(nullptr, kWalkFlags));
  LPITEMIDLIST next = nullptr;
  while (items->Next(1, &next, nullptr) == S_OK) {
    const TaskItemIDList item(next);
    const unsigned attributes = shell.getAttributes(item.get(), kWalkAttributes);
    const String name = shell.getDisplayName(item.get(), SHGDN_INFOLDER);
    visit(attributes, name, shell.getDisplayName(item.get(), SHGDN_FORPARSING));
  }
}

std::wstring rawDisplayName(IShellFolder* shell, LPCITEMIDLIST item, SHGDNF flags) {
  STRRET name;
  LPWSTR text = nullptr;
  shell->GetDisplayNameOf(item, flags, &name);
  StrRetToStrW(&name, item, &text);
  const TaskText owned(text);
  return std::wstring(text);
}

// walkOurs with the bare calls.
template <class Visit>
void walkRaw(IShellFolder* shell, Visit visit) {
  ComRef<IEnumIDList> items;
  shell->EnumObjects(nullptr, kWalkFlags, items.receive());
  LPITEMIDLIST next = nullptr;
  while (items->Next(1, &next, nullptr) == S_OK) {
    const TaskItemIDList item(next);
    SFGAOF attributes = kWalkAttributes;
    LPCITEMIDLIST one = item.get();
    shell->GetAttributesOf(1, &one, &attributes);
    const std::wstring name = rawDisplayName(shell, item.get(), SHGDN_INFOLDER);
    visit(attributes, name, rawDisplayName(shell, item.get(), SHGDN_FORPARSING));
  }
}

// The shell folder of |path|, bound through the desktop.
void bindRaw(std::wstring path, ComRef<IShellFolder>* shell) {
  ComRef<IShellFolder> desktop;
  SHGetDesktopFolder(desktop.receive());
  LPITEMIDLIST list = nullptr;
  desktop->ParseDisplayName(nullptr, nullptr, &path[0], nullptr, &list, nullptr);
  const TaskItemIDList owned(list);
  desktop->BindToObject(list, nullptr, IID_IShellFolder,
                        reinterpret_cast<void**>(shell->receive()));
}

void BM_ShellFolderWalk(benchmark::State& state) {
  ComOnThisThread com;
  CShellFolder shell(pathToItemIDList(String::copyWide(walkedFolder().c_str())).get());
  for (auto _ : state) {
    walkOurs(shell, [](unsigned attributes, const String& name, const String& parsingName) {
      benchmark::DoNotOptimize(attributes);
      benchmark::DoNotOptimize(name);
      benchmark::DoNotOptimize(parsingName);
    });
  }
}
BENCHMARK(BM_ShellFolderWalk)->Unit(benchmark::kMillisecond);

void BM_RawShellWalk(benchmark::State& state) {
  ComOnThisThread com;
  ComRef<IShellFolder> shell;
  bindRaw(walkedFolder(), &shell);
  for (auto _ : state) {
    walkRaw(shell.get(),
            [](SFGAOF attributes, const std::wstring& name, const std::wstring& parsingName) {
              benchmark::DoNotOptimize(attributes);
              benchmark::DoNotOptimize(name);
              benchmark::DoNotOptimize(parsingName);
            });
  }
}
BENCHMARK(BM_RawShellWalk)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_ShellFolderWalk, BM_RawShellWalk, 1.1);

using WalkedItems = std::vector<std::tuple<unsigned, std::wstring, std::wstring>>;

BENCH_SAME_OUTPUT(
    BM_ShellFolderWalk, BM_RawShellWalk,
    [] {
      ComOnThisThread com;
      WalkedItems items;
      CShellFolder shell(pathToItemIDList(String::copyWide(walkedFolder().c_str())).get());
      walkOurs(shell, [&](unsigned attributes, const String& name, const String& parsingName) {
        items.emplace_back(attributes, WideText(name).toWString(),
                           WideText(parsingName).toWString());
      });
      return items;
    },
    [] {
      ComOnThisThread com;
      WalkedItems items;
      ComRef<IShellFolder> shell;
      bindRaw(walkedFolder(), &shell);
      walkRaw(shell.get(),
              [&](SFGAOF attributes, const std::wstring& name, const std::wstring& parsingName) {
                items.emplace_back(attributes, name, parsingName);
              });
      return items;
    });

// Keeps the final "\": for "C:\bin\b.exe" the last one is at index 6, so the first 7 characters,
// "C:\bin\", are returned.
std::wstring programFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// The list of the program's folder. Real items: the shell's comparison
// refuses items of a kind it does not know at once, without comparing.
P<CItemIDList> programFolderList() {
  return pathToItemIDList(String::copyWide(programFolder().c_str()));
}

// As the library does: the desktop is asked for on every parse.
// |path| is the call's own buffer, which it takes as writable.
TaskItemIDList parseWithDesktop(std::wstring* path) {
  ComRef<IShellFolder> desktop;
  SHGetDesktopFolder(desktop.receive());
  LPITEMIDLIST list = nullptr;
  desktop->ParseDisplayName(nullptr, nullptr, &(*path)[0], nullptr, &list, nullptr);
  return TaskItemIDList(list);
}

void BM_PathToItemIDList(benchmark::State& state) {
  ComOnThisThread com;
  // Converted before the loop, so the timing covers the parse and not the making of the string.
  const String path = String::copyWide(programFolder().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(pathToItemIDList(path));
}
BENCHMARK(BM_PathToItemIDList);

void BM_DesktopParseDisplayName(benchmark::State& state) {
  ComOnThisThread com;
  std::wstring path = programFolder();
  for (auto _ : state) benchmark::DoNotOptimize(parseWithDesktop(&path));
}
BENCHMARK(BM_DesktopParseDisplayName);
BENCH_RATIO(BM_PathToItemIDList, BM_DesktopParseDisplayName, 1.1);
// The items also hold their folders' access times, which a parse may move
// itself: the lists are compared by the paths they name.
BENCH_SAME_OUTPUT(
    BM_PathToItemIDList, BM_DesktopParseDisplayName,
    [] {
      ComOnThisThread com;
      return pathOf(programFolderList()->get());
    },
    [] {
      ComOnThisThread com;
      std::wstring path = programFolder();
      return pathOf(parseWithDesktop(&path).get());
    });

P<CItemIDList> shellIdRoundTrip(const CItemIDList* list) {
  return shellIdURIToItemIDList(itemIDListToShellIdURI(list, true).get());
}

bool cloneIsEqual(LPCITEMIDLIST list) {
  const ShellItemIDList copy(ILClone(list));
  return ILIsEqual(copy.get(), list);
}

void BM_ShellIdRoundTrip(benchmark::State& state) {
  ComOnThisThread com;
  P<CItemIDList> list = programFolderList();
  for (auto _ : state) benchmark::DoNotOptimize(shellIdRoundTrip(list.get()));
}
BENCHMARK(BM_ShellIdRoundTrip);

void BM_ILCloneIsEqual(benchmark::State& state) {
  ComOnThisThread com;
  P<CItemIDList> list = programFolderList();
  for (auto _ : state) benchmark::DoNotOptimize(cloneIsEqual(list->get()));
}
BENCHMARK(BM_ILCloneIsEqual);
BENCH_RATIO(BM_ShellIdRoundTrip, BM_ILCloneIsEqual, 0);
// Both make a copy of the list that equals it; ours is compared here, the
// peer compares its own.
BENCH_SAME_OUTPUT(
    BM_ShellIdRoundTrip, BM_ILCloneIsEqual,
    [] {
      ComOnThisThread com;
      P<CItemIDList> list = programFolderList();
      return itemBytes(shellIdRoundTrip(list.get())->get()) == itemBytes(list->get());
    },
    [] {
      ComOnThisThread com;
      return cloneIsEqual(programFolderList()->get());
    });

P<quon::IURI> programURI() {
  return quon::getSystem()->pathToURI(String::copyWide(programFolder().c_str()));
}

std::wstring volumeName(const P<quon::IFileSystemVolume>& volume) {
  return WideText(dynamic_cast<CFileSystemVolume&>(*volume).getName()).toWString();
}

std::wstring rawVolumePath(const std::wstring& path) {
  wchar_t root[MAX_PATH + 2];
  if (!GetVolumePathNameW(path.c_str(), root, MAX_PATH)) return std::wstring();
  return root;
}

// The name of the program folder's volume, as a file system answers it.
std::wstring fileSystemVolumeName() {
  P<CFileSystem> files = P<CFileSystem>::adopt(new CFileSystem());
  return volumeName(files->getVolumeForURI(programURI().get()));
}

// The file system object and the URI are made before the loop, which leaves the lookup itself to
// be timed. This benchmark is also the base for the one that goes through the manager.
void BM_GetVolumeForURI(benchmark::State& state) {
  P<CFileSystem> files = P<CFileSystem>::adopt(new CFileSystem());
  P<quon::IURI> uri = programURI();
  for (auto _ : state) benchmark::DoNotOptimize(files->getVolumeForURI(uri.get()));
}
BENCHMARK(BM_GetVolumeForURI);

void BM_GetVolumePathNameW(benchmark::State& state) {
  const std::wstring path = programFolder();
  for (auto _ : state) benchmark::DoNotOptimize(rawVolumePath(path));
}
BENCHMARK(BM_GetVolumePathNameW);
BENCH_RATIO(BM_GetVolumeForURI, BM_GetVolumePathNameW, 1.2);
BENCH_SAME_OUTPUT(BM_GetVolumeForURI, BM_GetVolumePathNameW, fileSystemVolumeName,
                  [] { return rawVolumePath(programFolder()); });

long long rawFreeSpace() {
  ULARGE_INTEGER caller, total, free = {};
  GetDiskFreeSpaceExW(L"C:\\", &caller, &total, &free);
  return static_cast<long long>(free.QuadPart);
}

void BM_VolumeFreeSpace(benchmark::State& state) {
  // Names the same drive as the raw call below, so both ask about the same volume.
  CFileSystemVolume volume(String(L"C:\\"));
  for (auto _ : state) benchmark::DoNotOptimize(volume.getFreeSpace());
}
BENCHMARK(BM_VolumeFreeSpace);

void BM_GetDiskFreeSpaceExW(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rawFreeSpace());
}
BENCHMARK(BM_GetDiskFreeSpaceExW);
BENCH_RATIO(BM_VolumeFreeSpace, BM_GetDiskFreeSpaceExW, 1.05);

// Other programs write files meanwhile, so the free space moves: the peer's
// figure has to lie between two of ours taken just before and after it, in
// one of a few tries.
struct FreeSpaceReadings {
  long long before = 0, peer = 0, after = 0;
  bool bracketed() const {
    return (before <= peer && peer <= after) || (after <= peer && peer <= before);
  }
};

const bool kFreeSpaceChecked = [] {
  auto readings = std::make_shared<FreeSpaceReadings>();
  return bench::registerCheck(
      "BM_VolumeFreeSpace", "BM_GetDiskFreeSpaceExW",
      [readings] {
        CFileSystemVolume volume(String(L"C:\\"));
        for (int attempt = 0; attempt < 10; ++attempt) {
          readings->before = volume.getFreeSpace();
          readings->peer = rawFreeSpace();
          readings->after = volume.getFreeSpace();
          if (readings->bracketed()) return true;
        }
        return false;
      },
      [readings] {
        return "ours gave " + std::to_string(readings->before) + " and " +
               std::to_string(readings->after) + " free bytes around the peer's " +
               std::to_string(readings->peer);
      });
}();

std::vector<std::wstring> rawVolumeIds() {
  wchar_t name[261];
  std::vector<std::wstring> ids;
  HANDLE search = FindFirstVolumeW(name, 260);
  if (search == INVALID_HANDLE_VALUE) return ids;
  const bench::Scoped<HANDLE, &FindVolumeClose> owned(search);
  do {
    ids.push_back(L"osfs:" + std::wstring(name));
  } while (FindNextVolumeW(search, name, 260));
  return ids;
}

// Walks the enumeration to its end, so the cost of producing every id is counted, not just that of
// starting.
void BM_GetVolumes(benchmark::State& state) {
  P<CFileSystem> files = P<CFileSystem>::adopt(new CFileSystem());
  for (auto _ : state) {
    P<quon::IEnum> ids = files->getVolumes(String());
    while (ids->hasMore()) benchmark::DoNotOptimize(ids->next());
  }
}
BENCHMARK(BM_GetVolumes);

void BM_FindFirstVolumeLoop(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rawVolumeIds());
}
BENCHMARK(BM_FindFirstVolumeLoop);
BENCH_RATIO(BM_GetVolumes, BM_FindFirstVolumeLoop, 1.2);
BENCH_SAME_OUTPUT(
    BM_GetVolumes, BM_FindFirstVolumeLoop,
    [] {
      P<CFileSystem> files = P<CFileSystem>::adopt(new CFileSystem());
      std::vector<std::wstring> names;
      P<quon::IEnum> ids = files->getVolumes(String());
      while (ids->hasMore())
        names.push_back(WideText(String(quon::nextAsString(*ids))).toWString());
      return names;
    },
    rawVolumeIds);

P<quon::CFileSystemManager> managerOf(CFileSystem* files) {
  P<quon::CFileSystemManager> manager =
      P<quon::CFileSystemManager>::adopt(new quon::CFileSystemManager());
  manager->addFileSystem(files);
  return manager;
}

void BM_ManagerGetVolumeForURI(benchmark::State& state) {
  P<CFileSystem> files = P<CFileSystem>::adopt(new CFileSystem());
  P<quon::CFileSystemManager> manager = managerOf(files.get());
  P<quon::IURI> uri = programURI();
  for (auto _ : state) benchmark::DoNotOptimize(manager->getVolumeForURI(uri.get()));
}
BENCHMARK(BM_ManagerGetVolumeForURI);
BENCH_RATIO(BM_ManagerGetVolumeForURI, BM_GetVolumeForURI, 1.05);
BENCH_SAME_OUTPUT(
    BM_ManagerGetVolumeForURI, BM_GetVolumeForURI,
    [] {
      P<CFileSystem> files = P<CFileSystem>::adopt(new CFileSystem());
      return volumeName(managerOf(files.get())->getVolumeForURI(programURI().get()));
    },
    fileSystemVolumeName);

}  // namespace
