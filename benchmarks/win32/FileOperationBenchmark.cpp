// The system object's file operations, folder cursors and file information
// against the bare calls they make. Everything happens in folders of the
// benchmark's own folder, made and removed here.
#include <benchmark/benchmark.h>
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/win32/BenchFolder.h"
#include "quon/core/P.h"
#include "quon/text/IURI.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/filesystem/IFileObject.h"
#include "quon/win32/fileobject/CFileSystemFolderCursor.h"
#include "quon/win32/info/IFileInformation.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"

namespace {

using quon::IURI;
using quon::P;
using quon::String;

// Passes the length explicitly, so the copy does not depend on a terminator.
String text(const std::wstring& value) {
  return String::copyWideChars(value.data(), static_cast<int>(value.size()));
}

P<IURI> uriOf(const std::wstring& path) { return quon::getSystem()->pathToURI(text(path)); }

// Deletes the files directly inside |folder| (a path with a final "\"),
// then the folder. Benchmark folders hold files only.
void removeFlatFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  // The "*" is appended directly, which is why |folder| must end in "\": without it the pattern
  // would match names beside the folder, not inside it.
  HANDLE search = FindFirstFileW((folder + L"*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Also skips the "." and ".." entries, which carry the directory attribute.
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW((folder + entry.cFileName).c_str());
      }
    } while (FindNextFileW(search, &entry));
    // The search holds a handle on the folder, so it is closed before the folder is removed.
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

// A folder named |name| in the benchmark folder, removed with its files
// when the object goes.
class ScratchFolder {
 public:
  // file() gives the path and also lists it for deletion at exit, but DeleteFileW does not remove
  // folders, so the destructor does that work. |path_| keeps a final "\" because callers append
  // file names directly to it.
  explicit ScratchFolder(const std::wstring& name) {
    const std::wstring marker = bench::BenchFolder::get().file(name);
    path_ = marker + L"\\";
    CreateDirectoryW(marker.c_str(), nullptr);
  }
  ~ScratchFolder() { removeFlatFolder(path_); }
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};

// Makes entry0.dat, entry1.dat and so on, one byte each, so that a walk has both a name and a size
// to add up.
void makeFiles(const std::wstring& folder, int count) {
  for (int i = 0; i < count; ++i) {
    HANDLE file = CreateFileW((folder + L"entry" + std::to_wstring(i) + L".dat").c_str(),
                              GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    DWORD written = 0;
    WriteFile(file, "x", 1, &written, nullptr);
    CloseHandle(file);
  }
}

constexpr int kEntries = 1000;

const std::wstring& cursorFolder() {
  // BenchFolder registers its exit handler while this constructor runs, so this object's
  // destructor is registered later and runs earlier. The cursor folder is therefore gone before
  // the handler tries to remove the folder around it.
  static ScratchFolder folder(L"cursor");
  // The comma expression makes the files and yields true. As the initialiser of a static it runs
  // once, after |folder| exists, however often the benchmarks ask for the path.
  static const bool made = (makeFiles(folder.path(), kEntries), true);
  (void)made;
  return folder.path();
}

// The cursor is built inside the loop because one walk uses it up; starting the search is thus
// timed here and in the raw loop alike.
void BM_FolderCursorNameAndSize(benchmark::State& state) {
  const P<IURI> uri = uriOf(cursorFolder());
  for (auto _ : state) {
    quon::win32::CFileSystemFolderCursor cursor(uri.get(), String());
    long long total = 0;
    while (cursor.next()) total += cursor.getName()->getLength() + cursor.getSize();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_FolderCursorNameAndSize)->Unit(benchmark::kMicrosecond);

void BM_FolderCursorNameSizeAndURI(benchmark::State& state) {
  const P<IURI> uri = uriOf(cursorFolder());
  for (auto _ : state) {
    quon::win32::CFileSystemFolderCursor cursor(uri.get(), String());
    long long total = 0;
    while (cursor.next()) {
      total += cursor.getName()->getLength() + cursor.getSize();
      // Asking for a URI per entry is the one addition to the benchmark above. The raw loop it is
      // measured against builds none, hence the looser ratio.
      benchmark::DoNotOptimize(cursor.getURI());
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_FolderCursorNameSizeAndURI)->Unit(benchmark::kMicrosecond);

void BM_FindNextFileNameAndSize(benchmark::State& state) {
  const std::wstring pattern = cursorFolder() + L"*";
  for (auto _ : state) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    long long total = 0;
    // FindFirstFileW has already filled |entry|, so the body runs before the first FindNextFileW.
    do {
      const wchar_t* name = entry.cFileName;
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
          (!wcscmp(name, L".") || !wcscmp(name, L".."))) {
        // In a do-while loop, continue jumps to the condition, so FindNextFileW still moves on.
        continue;
      }
      // The high half is widened before the shift, since shifting a 32-bit DWORD by 32 is
      // undefined: high 1 and low 0 give 4294967296. For the 1000 entries the total is 12890:
      // 11890 characters of names and 1000 bytes of content.
      total += static_cast<long long>(wcslen(name)) +
               ((static_cast<long long>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_FindNextFileNameAndSize)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_FolderCursorNameAndSize, BM_FindNextFileNameAndSize, 1.1);
BENCH_RATIO(BM_FolderCursorNameSizeAndURI, BM_FindNextFileNameAndSize, 1.5);

constexpr long long kCopyBytes = 64LL << 20;
// One byte less than the 64 KB buffer. The 64 MB source thus takes 1025 blocks, 1024 full ones and
// a last one of 1024 bytes.
constexpr DWORD kCopyBlock = 65535;

const std::wstring& copySource() {
  static const std::wstring path = bench::BenchFolder::get().fileOfSize(L"copy-source.bin", kCopyBytes);
  return path;
}

void BM_CopyFileUnique64MB(benchmark::State& state) {
  ScratchFolder target(L"copy-unique");
  // "FILE": a "file" source is handed back uncopied.
  P<IURI> sourceURI = uriOf(copySource());
  String sourceText = sourceURI->toString();
  const P<IURI> capitals = P<IURI>::adopt(
      new quon::CURI(String(L"FILE") + sourceText->substring(4, -1)));
  const P<IURI> folder = uriOf(target.path());
  for (auto _ : state) {
    const P<IURI> copy = quon::getSystem()->copyFileUnique(folder.get(), capitals.get(), nullptr);
    // The copy is deleted with the clock stopped, so each round starts with an empty target folder
    // and the disk never has to hold a pile of 64 MB copies.
    state.PauseTiming();
    quon::getSystem()->deleteFile(copy.get());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kCopyBytes);
}
BENCHMARK(BM_CopyFileUnique64MB)->Unit(benchmark::kMillisecond);

// Copies by hand through one buffer, with the opening and closing of both files inside the timed
// part. CREATE_ALWAYS and the untimed delete give every round a fresh target.
void BM_ReadWriteLoop64MB(benchmark::State& state) {
  ScratchFolder target(L"copy-loop");
  std::vector<char> buffer(64 * 1024);
  const std::wstring copy = target.path() + L"copy.bin";
  for (auto _ : state) {
    HANDLE in = CreateFileW(copySource().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE out = CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD got = 0;
    // ReadFile reports the end of the file as success with a count of 0. The write below uses
    // |got|, not kCopyBlock, because the last block is short.
    while (ReadFile(in, buffer.data(), kCopyBlock, &got, nullptr) && got != 0) {
      // The position and size the copy reports per block.
      LARGE_INTEGER zero = {}, position, size;
      SetFilePointerEx(in, zero, &position, FILE_CURRENT);
      GetFileSizeEx(in, &size);
      benchmark::DoNotOptimize(position.QuadPart + size.QuadPart);
      DWORD written = 0;
      WriteFile(out, buffer.data(), got, &written, nullptr);
    }
    // |out| was opened with no sharing, so DeleteFileW would fail if it ran before this.
    CloseHandle(out);
    CloseHandle(in);
    state.PauseTiming();
    DeleteFileW(copy.c_str());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kCopyBytes);
}
BENCHMARK(BM_ReadWriteLoop64MB)->Unit(benchmark::kMillisecond);

void BM_CopyFileW64MB(benchmark::State& state) {
  ScratchFolder target(L"copy-system");
  const std::wstring copy = target.path() + L"copy.bin";
  for (auto _ : state) {
    // FALSE lets the call replace an existing target instead of failing.
    CopyFileW(copySource().c_str(), copy.c_str(), FALSE);
    state.PauseTiming();
    DeleteFileW(copy.c_str());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kCopyBytes);
}
BENCHMARK(BM_CopyFileW64MB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_CopyFileUnique64MB, BM_ReadWriteLoop64MB, 1.1);
BENCH_RATIO(BM_CopyFileUnique64MB, BM_CopyFileW64MB, 0);

// Each round deletes a folder of 1000 files made before it (not timed).
template <class Delete>
void deleteFolders(benchmark::State& state, const wchar_t* name, Delete deleteFolder) {
  // Each caller passes its own name, so the delete benchmarks do not meet in one folder. |parent|
  // is removed by its destructor, after the last line of this function.
  ScratchFolder parent(name);
  const std::wstring folder = parent.path() + L"tree\\";
  for (auto _ : state) {
    state.PauseTiming();
    CreateDirectoryW(folder.c_str(), nullptr);
    makeFiles(folder, kEntries);
    state.ResumeTiming();
    deleteFolder(folder);
  }
  // Normally the folder is already gone and this does nothing: the search finds no match and
  // RemoveDirectoryW fails quietly. If a delete left files behind, they go now, as the parent can
  // be removed only when empty.
  removeFlatFolder(folder);
}

void BM_DeleteFolderRecursively1000(benchmark::State& state) {
  deleteFolders(state, L"delete-ours", [](const std::wstring& folder) {
    // Turning the path into a URI is part of the timed call.
    quon::getSystem()->deleteFolderRecursively(uriOf(folder).get());
  });
}
BENCHMARK(BM_DeleteFolderRecursively1000)->Unit(benchmark::kMillisecond);

void BM_RawRecursiveDelete1000(benchmark::State& state) {
  // A flat delete is enough, since makeFiles creates no subfolders.
  deleteFolders(state, L"delete-raw", [](const std::wstring& folder) { removeFlatFolder(folder); });
}
BENCHMARK(BM_RawRecursiveDelete1000)->Unit(benchmark::kMillisecond);

void BM_SHFileOperationDelete1000(benchmark::State& state) {
  deleteFolders(state, L"delete-shell", [](const std::wstring& folder) {
    // The shell gets the folder's name without its final "\".
    std::wstring from = folder.substr(0, folder.size() - 1);
    // |pFrom| is a list of names closed by an empty one, so it needs two null characters at the
    // end. This adds the first and c_str() supplies the second.
    from.push_back(0);
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // A progress window or a question would halt the run or count as deleting time.
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    SHFileOperationW(&operation);
  });
}
BENCHMARK(BM_SHFileOperationDelete1000)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_DeleteFolderRecursively1000, BM_RawRecursiveDelete1000, 1.3);
BENCH_RATIO(BM_DeleteFolderRecursively1000, BM_SHFileOperationDelete1000, 0.3);

// Nothing is deleted between rounds, so the files pile up and later calls look for a free name in
// a fuller folder. The ScratchFolder's destructor clears them; the system version below grows its
// folder in the same way.
void BM_CreateUniqueFile(benchmark::State& state) {
  ScratchFolder folder(L"unique-ours");
  const P<IURI> uri = uriOf(folder.path());
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        quon::getSystem()->createUniqueFile(uri.get(), String(L"q"), String(L".tmp")));
  }
}
BENCHMARK(BM_CreateUniqueFile)->Unit(benchmark::kMicrosecond);

void BM_GetTempFileNameW(benchmark::State& state) {
  ScratchFolder folder(L"unique-system");
  wchar_t name[MAX_PATH];
  for (auto _ : state) {
    // With 0 as the number, the call picks one itself and creates the file, so it does more than
    // compose a name.
    benchmark::DoNotOptimize(GetTempFileNameW(folder.path().c_str(), L"q", 0, name));
  }
}
BENCHMARK(BM_GetTempFileNameW)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_CreateUniqueFile, BM_GetTempFileNameW, 1.1);

// A system library is used because it is present on every Windows machine and carries a version
// resource for both benchmarks to read.
const std::wstring& versionedFile() {
  static const std::wstring path = [] {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    return std::wstring(system) + L"\\kernel32.dll";
  }();
  return path;
}

void BM_FileInformation(benchmark::State& state) {
  const P<IURI> uri = uriOf(versionedFile());
  for (auto _ : state) benchmark::DoNotOptimize(quon::getSystem()->createFileInformation(uri.get()));
}
BENCHMARK(BM_FileInformation)->Unit(benchmark::kMicrosecond);

// Gathers the facts by hand: the version block with eight of its strings, the directory entry, and
// the three file times from an open handle.
void BM_FileInformationRawCalls(benchmark::State& state) {
  static const wchar_t* const names[8] = {
      L"CompanyName", L"LegalCopyright", L"LegalTrademarks", L"OriginalFilename",
      L"ProductName", L"ProductVersion", L"FileDescription", L"InternalName"};
  const wchar_t* path = versionedFile().c_str();
  for (auto _ : state) {
    DWORD ignored = 0;
    // The size has to be asked for first, as the caller provides the buffer for the version block.
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<unsigned char> block(size);
    GetFileVersionInfoW(path, 0, size, block.data());
    void* value = nullptr;
    UINT length = 0;
    VerQueryValueW(block.data(), L"\\", &value, &length);
    VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length);
    // VerQueryValueW returns pointers into |block|. This one is kept in its own variable because
    // the loop below overwrites |value| on each query.
    const WORD* translation = static_cast<const WORD*>(value);
    for (const wchar_t* name : names) {
      wchar_t query[128];
      // The strings are filed under language and code page, each as four hex digits: 0x0409 and
      // 0x04b0 give "\StringFileInfo\040904b0\CompanyName".
      wsprintfW(query, L"\\StringFileInfo\\%04x%04x\\%s", translation[0], translation[1], name);
      VerQueryValueW(block.data(), query, &value, &length);
      benchmark::DoNotOptimize(std::wstring(static_cast<const wchar_t*>(value)));
    }
    WIN32_FIND_DATAW found;
    FindClose(FindFirstFileW(path, &found));
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FILETIME times[3];
    GetFileTime(file, &times[0], &times[1], &times[2]);
    CloseHandle(file);
    // Using a field from both results keeps the compiler from treating them as unused.
    benchmark::DoNotOptimize(times[0].dwLowDateTime + found.nFileSizeLow);
  }
}
BENCHMARK(BM_FileInformationRawCalls)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_FileInformation, BM_FileInformationRawCalls, 1.2);

}  // namespace
