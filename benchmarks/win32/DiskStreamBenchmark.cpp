// Disk streams against the file calls they stand on.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/win32/BenchFolder.h"
#include "quon/core/P.h"
#include "quon/core/stream/StreamManager.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/stream/CDiskInStream.h"
#include "quon/win32/stream/CDiskOutStream.h"

namespace {

using quon::P;
using quon::ShareMode;
using quon::String;

constexpr long long kFileBytes = 64LL << 20;

// The benchmark library may call a benchmark function several times while it settles the iteration
// count. The static keeps the path, so the 64 MB are written on the first call and both read
// benchmarks share them.
const std::wstring& readFile() {
  static const std::wstring path = bench::BenchFolder::get().fileOfSize(L"read.bin", kFileBytes);
  return path;
}

P<quon::IURI> uriOf(const std::wstring& path) {
  return quon::getPathes()->pathToURI(String::copyWide(path.c_str()));
}

// Opens one stream before the timed loop and reads the file from start to end in each round. With
// 4096-byte blocks a round takes 16384 full reads and one that returns 0; with 65536 it takes 1024
// and one.
void readWholeStream(benchmark::State& state, int block) {
  std::vector<char> buffer(block);
  P<quon::IURI> uri = uriOf(readFile());
  quon::win32::CDiskInStream stream(uri.get(), ShareMode::kRead);
  for (auto _ : state) {
    // Without the rewind, every round after the first would start at the end and read nothing.
    stream.seekFromBegin(0);
    long long total = 0;
    while (int got = stream.read(buffer.data(), block)) total += got;
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}

// The same loop over a bare handle, also opened once outside the timing, so the two differ in the
// reading and rewinding calls alone.
void readWholeFile(benchmark::State& state, DWORD block) {
  std::vector<char> buffer(block);
  HANDLE handle = CreateFileW(readFile().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  for (auto _ : state) {
    SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
    long long total = 0;
    // At the end of the file ReadFile succeeds and sets |got| to 0, so the loop has to test the
    // count as well as the result.
    DWORD got = 0;
    while (ReadFile(handle, buffer.data(), block, &got, nullptr) && got) total += got;
    benchmark::DoNotOptimize(total);
  }
  CloseHandle(handle);
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_DiskInStreamRead4K(benchmark::State& state) { readWholeStream(state, 4096); }
BENCHMARK(BM_DiskInStreamRead4K)->Unit(benchmark::kMillisecond);
void BM_ReadFile4K(benchmark::State& state) { readWholeFile(state, 4096); }
BENCHMARK(BM_ReadFile4K)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_DiskInStreamRead4K, BM_ReadFile4K, 1.1);

void BM_DiskInStreamRead64K(benchmark::State& state) { readWholeStream(state, 65536); }
BENCHMARK(BM_DiskInStreamRead64K)->Unit(benchmark::kMillisecond);
void BM_ReadFile64K(benchmark::State& state) { readWholeFile(state, 65536); }
BENCHMARK(BM_ReadFile64K)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_DiskInStreamRead64K, BM_ReadFile64K, 1.02);

constexpr int kWriteBlock = 4096;
// Writes wrap around at this size, so the file stays small.
constexpr long long kWriteSpan = 16LL << 20;

// The file is opened before the loop, so a round is one 4096-byte write, plus a rewind once in
// 4096 rounds (16 MB / 4096). The writes up to the first rewind extend the file; later ones
// overwrite it.
void BM_DiskOutStreamWrite4K(benchmark::State& state) {
  std::vector<char> block(kWriteBlock, 'w');
  P<quon::IURI> uri = uriOf(bench::BenchFolder::get().file(L"write-stream.bin"));
  quon::win32::CDiskOutStream stream(uri.get(), ShareMode::kRead,
                                     quon::CreationMode::kCreateOrEmpty, quon::DeleteOnClose::kNo);
  long long position = 0;
  for (auto _ : state) {
    // Tested for equality, so kWriteSpan has to stay a multiple of kWriteBlock; otherwise
    // |position| would step over it and the file would grow without end.
    if (position == kWriteSpan) {
      stream.seekFromBegin(0);
      position = 0;
    }
    stream.write(block.data(), kWriteBlock);
    position += kWriteBlock;
  }
}
BENCHMARK(BM_DiskOutStreamWrite4K);

void BM_WriteFile4K(benchmark::State& state) {
  std::vector<char> block(kWriteBlock, 'w');
  // Its own file name keeps this run apart from the stream's file. CREATE_ALWAYS empties what an
  // earlier call left, so each call starts by extending the file again.
  HANDLE handle =
      CreateFileW(bench::BenchFolder::get().file(L"write-file.bin").c_str(), GENERIC_WRITE,
                  FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  long long position = 0;
  for (auto _ : state) {
    if (position == kWriteSpan) {
      SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
      position = 0;
    }
    DWORD written = 0;
    WriteFile(handle, block.data(), kWriteBlock, &written, nullptr);
    position += kWriteBlock;
  }
  // The handle has to be closed before the exit handler runs: it was opened without
  // FILE_SHARE_DELETE, so DeleteFileW would fail while it is open.
  CloseHandle(handle);
}
BENCHMARK(BM_WriteFile4K);
BENCH_RATIO(BM_DiskOutStreamWrite4K, BM_WriteFile4K, 1.1);

const std::wstring& smallFile() {
  static const std::wstring path = bench::BenchFolder::get().fileOfSize(L"small.bin", 4096);
  return path;
}

void BM_OpenInStreamByURI(benchmark::State& state) {
  P<quon::IURI> uri = uriOf(smallFile());
  for (auto _ : state) {
    // The pointer goes out of scope inside the loop, so letting go of the stream is timed along
    // with opening it, as CloseHandle is in the raw version.
    P<quon::IInStream> stream = quon::openInStream(uri.get(), ShareMode::kRead);
    benchmark::DoNotOptimize(stream.get());
  }
}
BENCHMARK(BM_OpenInStreamByURI);

void BM_CreateFileCloseHandle(benchmark::State& state) {
  const std::wstring& path = smallFile();
  for (auto _ : state) {
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    benchmark::DoNotOptimize(handle);
    CloseHandle(handle);
  }
}
BENCHMARK(BM_CreateFileCloseHandle);
BENCH_RATIO(BM_OpenInStreamByURI, BM_CreateFileCloseHandle, 1.1);

// Each round moves one byte on and asks for the position. Nothing rewinds, so the position soon
// passes the 4096 bytes of the file.
void BM_DiskStreamSeekAndPosition(benchmark::State& state) {
  P<quon::IURI> uri = uriOf(smallFile());
  quon::win32::CDiskInStream stream(uri.get(), ShareMode::kRead);
  for (auto _ : state) {
    stream.seekRelative(1);
    benchmark::DoNotOptimize(stream.getPosition());
  }
}
BENCHMARK(BM_DiskStreamSeekAndPosition);

void BM_SetFilePointerEx(benchmark::State& state) {
  HANDLE handle = CreateFileW(smallFile().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  for (auto _ : state) {
    LARGE_INTEGER step;
    step.QuadPart = 1;
    // Windows lets a file pointer go past the end without an error, and the file does not grow
    // until something is written there.
    SetFilePointerEx(handle, step, nullptr, FILE_CURRENT);
    LARGE_INTEGER position;
    // A move by zero from the current place is how the position is read. The two calls stand for
    // the stream's seek and its position query.
    step.QuadPart = 0;
    SetFilePointerEx(handle, step, &position, FILE_CURRENT);
    benchmark::DoNotOptimize(position.QuadPart);
  }
  CloseHandle(handle);
}
BENCHMARK(BM_SetFilePointerEx);
BENCH_RATIO(BM_DiskStreamSeekAndPosition, BM_SetFilePointerEx, 1.5);

}  // namespace
