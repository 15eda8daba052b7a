// Shell folders, item-ID lists, volumes and the file-system manager against
// the bare shell and kernel32 calls that do the same work.
#include <benchmark/benchmark.h>

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/core/P.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/filesystem/CFileSystem.h"
#include "quon/win32/filesystem/CFileSystemManager.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/shell/CShellFolder.h"
#include "quon/win32/shell/ShellIdURI.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/volume/CFileSystemVolume.h"

namespace {

using quon::P;
using quon::String;
using namespace quon::win32;

// Ties COM to a scope. It is declared first in the benchmarks that need it, so it is destroyed
// last, after the shell objects made later in the function have been let go.
class ComOnThisThread {
 public:
  ComOnThisThread() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComOnThisThread() { CoUninitialize(); }
};

// A folder of 200 empty files under the temporary folder, made for one
// benchmark and removed after it (file by file, then the folder).
class WalkedFolder {
 public:
  WalkedFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"quon-bench-walk-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
    for (int i = 0; i < 200; ++i) {
      files_.push_back(path_ + L"\\entry" + std::to_wstring(i) + L".txt");
      // Closed at once: with no sharing allowed, an open handle would make the destructor's
      // DeleteFileW fail.
      CloseHandle(CreateFileW(files_.back().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    }
  }
  ~WalkedFolder() {
    // Deletes exactly the paths recorded by the constructor. The folder can be removed only once
    // they are gone.
    for (const std::wstring& file : files_) DeleteFileW(file.c_str());
    RemoveDirectoryW(path_.c_str());
  }
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
  std::vector<std::wstring> files_;
};

// Each round walks the 200 files and asks for the attributes and two forms of the name of each.
// Binding to the folder happens before the loop and is not timed.
void BM_ShellFolderWalk(benchmark::State& state) {
  ComOnThisThread com;
  WalkedFolder folder;
  CShellFolder shell(pathToItemIDList(String(folder.path().c_str())).get());
  for (auto _ : state) {
    // An enumerator is used up by one walk, so every round asks for a new one and releases it at
    // the end.
    IEnumIDList* items = shell.enumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
    LPITEMIDLIST item = nullptr;
    while (items->Next(1, &item, nullptr) == S_OK) {
      benchmark::DoNotOptimize(shell.getAttributes(item, SFGAO_FOLDER | SFGAO_FILESYSTEM));
      benchmark::DoNotOptimize(shell.getDisplayName(item, SHGDN_INFOLDER));
      benchmark::DoNotOptimize(shell.getDisplayName(item, SHGDN_FORPARSING));
      // Next hands over ownership of the item, so it is freed here, after the last call that uses
      // it.
      CoTaskMemFree(item);
    }
    items->Release();
  }
}
BENCHMARK(BM_ShellFolderWalk)->Unit(benchmark::kMillisecond);

// Reaches the folder by hand: the desktop parses the path into an item-ID list, then binds that
// list to a folder object. As in the wrapped version, this is done before the loop, so the rounds
// compare the walk alone.
void BM_RawShellWalk(benchmark::State& state) {
  ComOnThisThread com;
  WalkedFolder folder;
  IShellFolder* desktop = nullptr;
  SHGetDesktopFolder(&desktop);
  // ParseDisplayName takes a pointer to writable text, so it gets a copy of its own.
  std::wstring path = folder.path();
  LPITEMIDLIST list = nullptr;
  desktop->ParseDisplayName(nullptr, nullptr, &path[0], nullptr, &list, nullptr);
  IShellFolder* shell = nullptr;
  desktop->BindToObject(list, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&shell));
  for (auto _ : state) {
    IEnumIDList* items = nullptr;
    shell->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, &items);
    LPITEMIDLIST item = nullptr;
    while (items->Next(1, &item, nullptr) == S_OK) {
      // Used in both directions: it goes in as the set of attributes to ask about and comes back
      // with those the item has.
      SFGAOF attributes = SFGAO_FOLDER | SFGAO_FILESYSTEM;
      LPCITEMIDLIST one = item;
      shell->GetAttributesOf(1, &one, &attributes);
      benchmark::DoNotOptimize(attributes);
      for (SHGDNF flags : {SHGDN_INFOLDER, SHGDN_FORPARSING}) {
        STRRET name;
        LPWSTR text = nullptr;
        shell->GetDisplayNameOf(item, flags, &name);
        // A STRRET may hold the name as a pointer, as an offset into the item or as an inline
        // buffer. This call turns each form into allocated text, which is why it needs |item| and
        // why |text| is freed below.
        StrRetToStrW(&name, item, &text);
        benchmark::DoNotOptimize(std::wstring(text));
        CoTaskMemFree(text);
      }
      CoTaskMemFree(item);
    }
    items->Release();
  }
  shell->Release();
  CoTaskMemFree(list);
  desktop->Release();
}
BENCHMARK(BM_RawShellWalk)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_ShellFolderWalk, BM_RawShellWalk, 1.1);

// Keeps the final "\": for "C:\bin\b.exe" the last one is at index 6, so the first 7 characters,
// "C:\bin\", are returned.
std::wstring programFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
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
  for (auto _ : state) {
    // As the library does: the desktop is asked for on every parse.
    IShellFolder* desktop = nullptr;
    SHGetDesktopFolder(&desktop);
    LPITEMIDLIST list = nullptr;
    desktop->ParseDisplayName(nullptr, nullptr, &path[0], nullptr, &list, nullptr);
    CoTaskMemFree(list);
    desktop->Release();
  }
}
BENCHMARK(BM_DesktopParseDisplayName);
BENCH_RATIO(BM_PathToItemIDList, BM_DesktopParseDisplayName, 1.1);

// Five items of 20 data bytes each.
P<CItemIDList> fiveItems() {
  P<CItemIDList> list = P<CItemIDList>::adopt(new CItemIDList());
  // Two zero bytes are an item of size 0, the mark that ends an item-ID list, so this starts from
  // an empty list.
  list->copyFrom(reinterpret_cast<LPCITEMIDLIST>("\0\0"));
  BYTE item[22];
  for (int i = 0; i < 5; ++i) {
    // The first two bytes hold the item's size, low byte first, and count themselves: 2 + 20 = 22.
    // Five such items and the two-byte end mark come to 112 bytes.
    item[0] = 22;
    item[1] = 0;
    // Makes the items differ: their data start at 2, 33, 64, 95 and 126. The largest value, 4 * 31
    // + 21 = 145, still fits a byte.
    for (int b = 2; b < 22; ++b) item[b] = static_cast<BYTE>(i * 31 + b);
    list->appendItem(reinterpret_cast<LPCITEMIDLIST>(item));
  }
  return list;
}

void BM_ShellIdRoundTrip(benchmark::State& state) {
  P<CItemIDList> list = fiveItems();
  for (auto _ : state) {
    // Goes from the list to a URI and back to a new list. Both temporaries live until the end of
    // the statement, so the pointer passed to the outer call stays valid.
    benchmark::DoNotOptimize(shellIdURIToItemIDList(itemIDListToShellIdURI(list.get(), true).get()));
  }
}
BENCHMARK(BM_ShellIdRoundTrip);

void BM_ILCloneIsEqual(benchmark::State& state) {
  ComOnThisThread com;
  P<CItemIDList> list = fiveItems();
  for (auto _ : state) {
    // ILClone allocates the copy, so it is freed in the same round.
    LPITEMIDLIST copy = ILClone(list->get());
    benchmark::DoNotOptimize(ILIsEqual(copy, list->get()));
    ILFree(copy);
  }
}
BENCHMARK(BM_ILCloneIsEqual);
BENCH_RATIO(BM_ShellIdRoundTrip, BM_ILCloneIsEqual, 0);

P<quon::IURI> programURI() { return quon::getSystem()->pathToURI(String::copyWide(programFolder().c_str())); }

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
  wchar_t root[MAX_PATH + 2];
  for (auto _ : state) benchmark::DoNotOptimize(GetVolumePathNameW(path.c_str(), root, MAX_PATH));
}
BENCHMARK(BM_GetVolumePathNameW);
BENCH_RATIO(BM_GetVolumeForURI, BM_GetVolumePathNameW, 1.2);

void BM_VolumeFreeSpace(benchmark::State& state) {
  // Names the same drive as the raw call below, so both ask about the same volume.
  CFileSystemVolume volume(String(L"C:\\"));
  for (auto _ : state) benchmark::DoNotOptimize(volume.getFreeSpace());
}
BENCHMARK(BM_VolumeFreeSpace);

void BM_GetDiskFreeSpaceExW(benchmark::State& state) {
  ULARGE_INTEGER caller, total, free;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetDiskFreeSpaceExW(L"C:\\", &caller, &total, &free));
  }
}
BENCHMARK(BM_GetDiskFreeSpaceExW);
BENCH_RATIO(BM_VolumeFreeSpace, BM_GetDiskFreeSpaceExW, 1.05);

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
  wchar_t name[261];
  for (auto _ : state) {
    std::vector<std::wstring> ids;
    HANDLE search = FindFirstVolumeW(name, 260);
    // A failed search leaves |name| unset and must not be closed, so both the loop and the close
    // are skipped.
    if (search != INVALID_HANDLE_VALUE) {
      do {
        // FindFirstVolumeW has already filled in the first name. Each id is built as a string and
        // stored, so the raw version also pays for making text.
        ids.push_back(L"osfs:" + std::wstring(name));
      } while (FindNextVolumeW(search, name, 260));
      FindVolumeClose(search);
    }
    benchmark::DoNotOptimize(ids);
  }
}
BENCHMARK(BM_FindFirstVolumeLoop);
BENCH_RATIO(BM_GetVolumes, BM_FindFirstVolumeLoop, 1.2);

void BM_ManagerGetVolumeForURI(benchmark::State& state) {
  P<quon::CFileSystemManager> manager =
      P<quon::CFileSystemManager>::adopt(new quon::CFileSystemManager());
  P<CFileSystem> files = P<CFileSystem>::adopt(new CFileSystem());
  // With one file system registered, the lookup ends in the same kind of object that
  // BM_GetVolumeForURI asks directly. Their ratio therefore shows what going through the manager
  // adds.
  manager->addFileSystem(files.get());
  P<quon::IURI> uri = programURI();
  for (auto _ : state) benchmark::DoNotOptimize(manager->getVolumeForURI(uri.get()));
}
BENCHMARK(BM_ManagerGetVolumeForURI);
BENCH_RATIO(BM_ManagerGetVolumeForURI, BM_GetVolumeForURI, 1.05);

}  // namespace
