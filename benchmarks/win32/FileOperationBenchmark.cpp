// The system object's file operations, folder cursors and file information
// against the bare calls they make. Everything happens in folders of the
// benchmark's own folder, made and removed here.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/AllocationCounter.h"
#include "benchmarks/win32/BenchFolder.h"
#include "quon/core/P.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/fileobject/CFileSystemFolderCursor.h"
#include "quon/win32/fileobject/IFileObject.h"
#include "quon/win32/info/IFileInformation.h"
#include "quon/win32/info/IVersion.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/internal/WideText.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "quon/win32/time/FileTime.h"
#include "quon/win32/time/IFileTimes.h"

namespace {

using quon::IURI;
using quon::P;
using quon::String;
using quon::win32::internal::ScopedHandle;
using quon::win32::internal::WideText;

// Passes the length explicitly, so the copy does not depend on a terminator.
String text(const std::wstring& value) {
  return String::copyWideChars(value.data(), static_cast<int>(value.size()));
}

P<IURI> uriOf(const std::wstring& path) { return quon::getSystem()->pathToURI(text(path)); }

std::wstring pathOf(const IURI* uri) {
  return WideText(quon::getSystem()->uriToPath(uri, quon::UriPathFallback::kEmptyString))
      .toWString();
}

// Owns a search of FindFirstFileW.
class ScopedFind {
 public:
  ScopedFind(const std::wstring& pattern, WIN32_FIND_DATAW* entry)
      : search_(FindFirstFileW(pattern.c_str(), entry)) {}
  ScopedFind(const ScopedFind&) = delete;
  ScopedFind& operator=(const ScopedFind&) = delete;
  ~ScopedFind() {
    if (isValid()) FindClose(search_);
  }

  bool isValid() const { return search_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return search_; }

 private:
  HANDLE search_;
};

// Hands |visit| every entry that |pattern| finds but "." and "..".
template <class Visit>
void forEachEntry(const std::wstring& pattern, Visit visit) {
  WIN32_FIND_DATAW entry;
  const ScopedFind search(pattern, &entry);
  if (!search.isValid()) return;
  do {
    const wchar_t* name = entry.cFileName;
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        (!wcscmp(name, L".") || !wcscmp(name, L".."))) {
      continue;
    }
    visit(entry);
  } while (FindNextFileW(search.get(), &entry));
}

// Deletes the files directly inside |folder| (a path with a final "\"),
// then the folder. Benchmark folders hold files only.
void removeFlatFolder(const std::wstring& folder) {
  forEachEntry(folder + L"*", [&](const WIN32_FIND_DATAW& entry) {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      DeleteFileW((folder + entry.cFileName).c_str());
  });
  RemoveDirectoryW(folder.c_str());
}

// The names directly inside |folder| (a path with a final "\").
std::vector<std::wstring> entriesOf(const std::wstring& folder) {
  std::vector<std::wstring> names;
  forEachEntry(folder + L"*",
               [&](const WIN32_FIND_DATAW& entry) { names.push_back(entry.cFileName); });
  return names;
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

void makeFiles(const std::wstring& folder, int count) {
  for (int i = 0; i < count; ++i) {
    const ScopedHandle file(CreateFileW((folder + L"entry" + std::to_wstring(i) + L".dat").c_str(),
                                        GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    WriteFile(file.get(), "x", 1, &written, nullptr);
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

// Whether a cursor walk also asks for every entry's URI.
enum class EntryURIs { kSkip, kMake };

// The sum of the name lengths and sizes of the entries of |folder|.
long long cursorNameAndSize(const IURI* folder, EntryURIs uris) {
  quon::win32::CFileSystemFolderCursor cursor(folder, String());
  long long total = 0;
  while (cursor.next()) {
    total += cursor.getName()->getLength() + cursor.getSize();
    if (uris == EntryURIs::kMake) benchmark::DoNotOptimize(cursor.getURI());
  }
  return total;
}

long long findNameAndSize(const std::wstring& pattern) {
  long long total = 0;
  forEachEntry(pattern, [&](const WIN32_FIND_DATAW& entry) {
    total += static_cast<long long>(wcslen(entry.cFileName)) +
             ((static_cast<long long>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow);
  });
  return total;
}

void BM_FolderCursorNameAndSize(benchmark::State& state) {
  const P<IURI> uri = uriOf(cursorFolder());
  for (auto _ : state) benchmark::DoNotOptimize(cursorNameAndSize(uri.get(), EntryURIs::kSkip));
}
BENCHMARK(BM_FolderCursorNameAndSize)->Unit(benchmark::kMicrosecond);

void BM_FolderCursorNameSizeAndURI(benchmark::State& state) {
  const P<IURI> uri = uriOf(cursorFolder());
  const bench::AllocationCounter counter;
  for (auto _ : state) benchmark::DoNotOptimize(cursorNameAndSize(uri.get(), EntryURIs::kMake));
  state.counters["allocations per entry"] =
      benchmark::Counter(counter.perIteration(state.iterations()) / kEntries);
}
BENCHMARK(BM_FolderCursorNameSizeAndURI)->Unit(benchmark::kMicrosecond);

void BM_FindNextFileNameAndSize(benchmark::State& state) {
  const std::wstring pattern = cursorFolder() + L"*";
  for (auto _ : state) benchmark::DoNotOptimize(findNameAndSize(pattern));
}
BENCHMARK(BM_FindNextFileNameAndSize)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_FolderCursorNameAndSize, BM_FindNextFileNameAndSize, 1.1);
BENCH_RATIO(BM_FolderCursorNameSizeAndURI, BM_FindNextFileNameAndSize, 1.2);
// The peer makes no URIs, so both pairs compare the sums only.
BENCH_SAME_OUTPUT(
    BM_FolderCursorNameAndSize, BM_FindNextFileNameAndSize,
    [] { return cursorNameAndSize(uriOf(cursorFolder()).get(), EntryURIs::kSkip); },
    [] { return findNameAndSize(cursorFolder() + L"*"); });
BENCH_SAME_OUTPUT(
    BM_FolderCursorNameSizeAndURI, BM_FindNextFileNameAndSize,
    [] { return cursorNameAndSize(uriOf(cursorFolder()).get(), EntryURIs::kMake); },
    [] { return findNameAndSize(cursorFolder() + L"*"); });

constexpr long long kCopyBytes = 64LL << 20;
// One byte less than the 64 KB buffer. The 64 MB source thus takes 1025 blocks, 1024 full ones and
// a last one of 1024 bytes.
constexpr DWORD kCopyBlock = 65535;

const std::wstring& copySource() {
  static const std::wstring path =
      bench::BenchFolder::get().fileOfSize(L"copy-source.bin", kCopyBytes);
  return path;
}

// The checks copy a smaller file by the same code: whole blocks, then a
// part of one.
const std::wstring& checkedCopySource() {
  static const std::wstring path =
      bench::BenchFolder::get().fileOfSize(L"copy-checked.bin", 3 * kCopyBlock + 1000);
  return path;
}

// The URI of |path| with its scheme in capitals: copyFileUnique hands a
// "file" source back uncopied.
P<IURI> copiedSourceURI(const std::wstring& path) {
  const String sourceText = uriOf(path)->toString();
  return P<IURI>::adopt(new quon::CURI(String(L"FILE") + sourceText->substring(4, -1)));
}

P<IURI> copyUnique(const IURI* folder, const IURI* source) {
  return quon::getSystem()->copyFileUnique(folder, source, nullptr);
}

void readWriteCopy(const std::wstring& source, const std::wstring& copy,
                   std::vector<char>& buffer) {
  const ScopedHandle in(CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  const ScopedHandle out(CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD got = 0;
  while (ReadFile(in.get(), buffer.data(), kCopyBlock, &got, nullptr) && got != 0) {
    // The position and size the copy asks for per block.
    LARGE_INTEGER zero = {}, position, size;
    SetFilePointerEx(in.get(), zero, &position, FILE_CURRENT);
    GetFileSizeEx(in.get(), &size);
    benchmark::DoNotOptimize(position.QuadPart + size.QuadPart);
    DWORD written = 0;
    WriteFile(out.get(), buffer.data(), got, &written, nullptr);
  }
}

void BM_CopyFileUnique64MB(benchmark::State& state) {
  ScratchFolder target(L"copy-unique");
  const P<IURI> source = copiedSourceURI(copySource());
  const P<IURI> folder = uriOf(target.path());
  for (auto _ : state) {
    const P<IURI> copy = copyUnique(folder.get(), source.get());
    state.PauseTiming();
    quon::getSystem()->deleteFile(copy.get());
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kCopyBytes);
}
BENCHMARK(BM_CopyFileUnique64MB)->Unit(benchmark::kMillisecond);

void BM_ReadWriteLoop64MB(benchmark::State& state) {
  ScratchFolder target(L"copy-loop");
  std::vector<char> buffer(64 * 1024);
  const std::wstring copy = target.path() + L"copy.bin";
  for (auto _ : state) {
    readWriteCopy(copySource(), copy, buffer);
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

// What each side leaves: the bytes of its copy of the checked source, in a
// folder of its own (removed with the copy).
std::string oursCopyBytes() {
  ScratchFolder target(L"copy-unique");
  const P<IURI> copy =
      copyUnique(uriOf(target.path()).get(), copiedSourceURI(checkedCopySource()).get());
  return bench::fileBytes(pathOf(copy.get()));
}

std::string loopCopyBytes() {
  ScratchFolder target(L"copy-loop");
  std::vector<char> buffer(64 * 1024);
  const std::wstring copy = target.path() + L"copy.bin";
  readWriteCopy(checkedCopySource(), copy, buffer);
  return bench::fileBytes(copy);
}

std::string systemCopyBytes() {
  ScratchFolder target(L"copy-system");
  const std::wstring copy = target.path() + L"copy.bin";
  CopyFileW(checkedCopySource().c_str(), copy.c_str(), FALSE);
  return bench::fileBytes(copy);
}

std::string checkedSourceBytes() { return bench::fileBytes(checkedCopySource()); }

BENCH_BOTH_GIVE(BM_CopyFileUnique64MB, BM_ReadWriteLoop64MB, checkedSourceBytes, oursCopyBytes,
                loopCopyBytes);
BENCH_BOTH_GIVE(BM_CopyFileUnique64MB, BM_CopyFileW64MB, checkedSourceBytes, oursCopyBytes,
                systemCopyBytes);

// A folder "tree" of |count| files in |parent|; its path with a final "\".
std::wstring makeTree(const std::wstring& parent, int count) {
  const std::wstring folder = parent + L"tree\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  makeFiles(folder, count);
  return folder;
}

// Each round deletes a folder of 1000 files made before it (not timed).
template <class Delete>
void deleteFolders(benchmark::State& state, const wchar_t* name, Delete deleteFolder) {
  ScratchFolder parent(name);
  for (auto _ : state) {
    state.PauseTiming();
    const std::wstring folder = makeTree(parent.path(), kEntries);
    state.ResumeTiming();
    deleteFolder(folder);
  }
  removeFlatFolder(parent.path() + L"tree\\");
}

void deleteOurs(const std::wstring& folder) {
  quon::getSystem()->deleteFolderRecursively(uriOf(folder).get());
}

void deleteViaShell(const std::wstring& folder) {
  std::wstring from = folder.substr(0, folder.size() - 1);
  from.push_back(0);
  SHFILEOPSTRUCTW operation = {};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
  SHFileOperationW(&operation);
}

void BM_DeleteFolderRecursively1000(benchmark::State& state) {
  deleteFolders(state, L"delete-ours", deleteOurs);
}
BENCHMARK(BM_DeleteFolderRecursively1000)->Unit(benchmark::kMillisecond);

void BM_RawRecursiveDelete1000(benchmark::State& state) {
  deleteFolders(state, L"delete-raw", removeFlatFolder);
}
BENCHMARK(BM_RawRecursiveDelete1000)->Unit(benchmark::kMillisecond);

void BM_SHFileOperationDelete1000(benchmark::State& state) {
  deleteFolders(state, L"delete-shell", deleteViaShell);
}
BENCHMARK(BM_SHFileOperationDelete1000)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_DeleteFolderRecursively1000, BM_RawRecursiveDelete1000, 1.3);
BENCH_RATIO(BM_DeleteFolderRecursively1000, BM_SHFileOperationDelete1000, 0.3);

// What is left in the parent of a tree once |deleteFolder| deleted it. The
// checks delete 50 files: each goes by the same code as in the timed rounds.
template <class Delete>
std::vector<std::wstring> leftAfterDeleting(const wchar_t* name, Delete deleteFolder) {
  ScratchFolder parent(name);
  const std::wstring folder = makeTree(parent.path(), 50);
  deleteFolder(folder);
  std::vector<std::wstring> left = entriesOf(parent.path());
  removeFlatFolder(folder);
  return left;
}

std::vector<std::wstring> nothingLeft() { return {}; }

BENCH_BOTH_GIVE(
    BM_DeleteFolderRecursively1000, BM_RawRecursiveDelete1000, nothingLeft,
    [] { return leftAfterDeleting(L"delete-ours", deleteOurs); },
    [] { return leftAfterDeleting(L"delete-raw", removeFlatFolder); });
BENCH_BOTH_GIVE(
    BM_DeleteFolderRecursively1000, BM_SHFileOperationDelete1000, nothingLeft,
    [] { return leftAfterDeleting(L"delete-ours", deleteOurs); },
    [] { return leftAfterDeleting(L"delete-shell", deleteViaShell); });

P<IURI> createUnique(const IURI* folder) {
  return quon::getSystem()->createUniqueFile(folder, String(L"q"), String(L".tmp"));
}

UINT tempFileName(const std::wstring& folder, wchar_t* name) {
  return GetTempFileNameW(folder.c_str(), L"q", 0, name);
}

void BM_CreateUniqueFile(benchmark::State& state) {
  ScratchFolder folder(L"unique-ours");
  const P<IURI> uri = uriOf(folder.path());
  for (auto _ : state) benchmark::DoNotOptimize(createUnique(uri.get()));
}
BENCHMARK(BM_CreateUniqueFile)->Unit(benchmark::kMicrosecond);

void BM_GetTempFileNameW(benchmark::State& state) {
  ScratchFolder folder(L"unique-system");
  wchar_t name[MAX_PATH];
  for (auto _ : state) benchmark::DoNotOptimize(tempFileName(folder.path(), name));
}
BENCHMARK(BM_GetTempFileNameW)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_CreateUniqueFile, BM_GetTempFileNameW, 1.1);

std::wstring fileNameOf(const std::wstring& path) {
  return path.substr(path.find_last_of(L'\\') + 1);
}

// The two sides number their names differently ("q" and 8 hexadecimal
// digits, or up to 4): a name of "q", hexadecimal digits and ".tmp" shows
// as "q#.tmp".
std::wstring nameShape(const std::wstring& name) {
  const std::wstring prefix = L"q", suffix = L".tmp";
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, 1, prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return name;
  }
  const std::wstring digits = name.substr(1, name.size() - prefix.size() - suffix.size());
  if (digits.find_first_not_of(L"0123456789ABCDEFabcdef") != std::wstring::npos) return name;
  return prefix + L"#" + suffix;
}

// What a side leaves after making two unique files in a folder of its own:
// every entry's name shape and size, and whether the side answered its
// name. |makeOne| answers the name of the file it made.
template <class MakeOne>
std::vector<std::wstring> leftAfterMakingTwo(const wchar_t* folderName, MakeOne makeOne) {
  ScratchFolder folder(folderName);
  const std::wstring answered[] = {makeOne(folder.path()), makeOne(folder.path())};
  std::vector<std::wstring> left;
  forEachEntry(folder.path() + L"*", [&](const WIN32_FIND_DATAW& entry) {
    const bool named =
        std::find(std::begin(answered), std::end(answered), entry.cFileName) != std::end(answered);
    left.push_back(nameShape(entry.cFileName) + L", " + std::to_wstring(entry.nFileSizeLow) +
                   L" bytes" + (named ? L"" : L", not answered"));
  });
  return left;
}

BENCH_BOTH_GIVE(
    BM_CreateUniqueFile, BM_GetTempFileNameW,
    [] { return std::vector<std::wstring>(2, L"q#.tmp, 0 bytes"); },
    [] {
      return leftAfterMakingTwo(L"unique-ours", [](const std::wstring& folder) {
        return fileNameOf(pathOf(createUnique(uriOf(folder).get()).get()));
      });
    },
    [] {
      return leftAfterMakingTwo(L"unique-system", [](const std::wstring& folder) {
        wchar_t name[MAX_PATH] = {};
        tempFileName(folder, name);
        return fileNameOf(name);
      });
    });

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

// What both sides read of a file: its eight version texts, its file
// version, its size, and its creation and last-write times in the library's
// milliseconds. Not the last access time: reading the file may move it.
struct FileFacts {
  std::array<std::wstring, 8> texts;
  std::array<int, 4> version{};
  long long size = 0;
  long long created = 0, written = 0;

  bool operator==(const FileFacts& other) const {
    return std::tie(texts, version, size, created, written) ==
           std::tie(other.texts, other.version, other.size, other.created, other.written);
  }
};

FileFacts factsOf(quon::IFileInformation& information) {
  FileFacts facts;
  facts.texts = {WideText(information.getCompanyName()).toWString(),
                 WideText(information.getLegalCopyright()).toWString(),
                 WideText(information.getLegalTrademarks()).toWString(),
                 WideText(information.getOriginalFilename()).toWString(),
                 WideText(information.getProductName()).toWString(),
                 WideText(information.getProductVersion()).toWString(),
                 WideText(information.getFileDescription()).toWString(),
                 WideText(information.getInternalName()).toWString()};
  if (const P<quon::IVersion> version = information.getFileVersion()) {
    facts.version = {version->getMajor(), version->getMinor(), version->getRelease(),
                     version->getBuild()};
  }
  facts.size = information.getSize();
  const P<quon::IFileTimes> times = information.getFileTimes();
  facts.created = times->getCreationTime();
  facts.written = times->getLastWriteTime();
  return facts;
}

long long millisOf(const FILETIME& time) {
  return quon::win32::fileTimeToMillis(quon::win32::fileTimeValue(time));
}

// The calls the file information makes, with texts missing from the block
// left empty as it leaves them.
FileFacts rawFileFacts(const wchar_t* path) {
  static const wchar_t* const names[8] = {
      L"CompanyName", L"LegalCopyright", L"LegalTrademarks", L"OriginalFilename",
      L"ProductName", L"ProductVersion", L"FileDescription", L"InternalName"};
  FileFacts facts;
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  std::vector<unsigned char> block(size);
  GetFileVersionInfoW(path, 0, size, block.data());
  void* value = nullptr;
  UINT length = 0;
  VerQueryValueW(block.data(), L"\\", &value, &length);
  if (const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value)) {
    facts.version = {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                     HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
  }
  VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length);
  const WORD* translation = static_cast<const WORD*>(value);
  for (int i = 0; i < 8; ++i) {
    wchar_t query[128];
    wsprintfW(query, L"\\StringFileInfo\\%04x%04x\\%s", translation[0], translation[1], names[i]);
    if (VerQueryValueW(block.data(), query, &value, &length) && value)
      facts.texts[i] = static_cast<const wchar_t*>(value);
  }
  WIN32_FIND_DATAW found;
  FindClose(FindFirstFileW(path, &found));
  facts.size = (static_cast<long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
  const ScopedHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  FILETIME times[3];
  GetFileTime(file.get(), &times[0], &times[1], &times[2]);
  facts.created = millisOf(times[0]);
  facts.written = millisOf(times[2]);
  return facts;
}

void BM_FileInformation(benchmark::State& state) {
  const P<IURI> uri = uriOf(versionedFile());
  for (auto _ : state)
    benchmark::DoNotOptimize(quon::getSystem()->createFileInformation(uri.get()));
}
BENCHMARK(BM_FileInformation)->Unit(benchmark::kMicrosecond);

void BM_FileInformationRawCalls(benchmark::State& state) {
  const wchar_t* path = versionedFile().c_str();
  for (auto _ : state) benchmark::DoNotOptimize(rawFileFacts(path));
}
BENCHMARK(BM_FileInformationRawCalls)->Unit(benchmark::kMicrosecond);
BENCH_RATIO(BM_FileInformation, BM_FileInformationRawCalls, 1.2);
BENCH_SAME_OUTPUT(
    BM_FileInformation, BM_FileInformationRawCalls,
    [] { return factsOf(*quon::getSystem()->createFileInformation(uriOf(versionedFile()).get())); },
    [] { return rawFileFacts(versionedFile().c_str()); });

}  // namespace
