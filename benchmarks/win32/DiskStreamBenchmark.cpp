// Disk streams against the file calls they stand on.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/win32/BenchFolder.h"
#include "quon/core/P.h"
#include "quon/core/stream/StreamManager.h"
#include "quon/win32/internal/ScopedHandles.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/stream/CDiskInStream.h"
#include "quon/win32/stream/CDiskOutStream.h"

namespace {

using quon::P;
using quon::ShareMode;
using quon::String;
using quon::win32::CDiskInStream;
using quon::win32::CDiskOutStream;
using quon::win32::internal::ScopedHandle;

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

ScopedHandle openForReading(const std::wstring& path) {
  return ScopedHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Both reads go through the file from its start in blocks of |buffer|'s
// size and answer the bytes they read; |buffer| keeps the last block.
long long readStream(CDiskInStream& stream, std::vector<char>& buffer) {
  stream.seekFromBegin(0);
  const int block = static_cast<int>(buffer.size());
  long long total = 0;
  while (int got = stream.read(buffer.data(), block)) total += got;
  return total;
}

long long readHandle(HANDLE handle, std::vector<char>& buffer) {
  SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
  const DWORD block = static_cast<DWORD>(buffer.size());
  long long total = 0;
  DWORD got = 0;
  while (ReadFile(handle, buffer.data(), block, &got, nullptr) && got) total += got;
  return total;
}

void readWholeStream(benchmark::State& state, int block) {
  std::vector<char> buffer(block);
  P<quon::IURI> uri = uriOf(readFile());
  CDiskInStream stream(uri.get(), ShareMode::kRead);
  for (auto _ : state) benchmark::DoNotOptimize(readStream(stream, buffer));
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void readWholeFile(benchmark::State& state, int block) {
  std::vector<char> buffer(block);
  const ScopedHandle handle = openForReading(readFile());
  for (auto _ : state) benchmark::DoNotOptimize(readHandle(handle.get(), buffer));
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}

// What a read of the whole file gives: the bytes it counted and its last
// block.
using ReadOutput = std::pair<long long, std::string>;

ReadOutput streamRead(int block) {
  std::vector<char> buffer(block);
  CDiskInStream stream(uriOf(readFile()).get(), ShareMode::kRead);
  const long long total = readStream(stream, buffer);
  return {total, std::string(buffer.begin(), buffer.end())};
}

ReadOutput handleRead(int block) {
  std::vector<char> buffer(block);
  const long long total = readHandle(openForReading(readFile()).get(), buffer);
  return {total, std::string(buffer.begin(), buffer.end())};
}

void BM_DiskInStreamRead4K(benchmark::State& state) { readWholeStream(state, 4096); }
BENCHMARK(BM_DiskInStreamRead4K)->Unit(benchmark::kMillisecond);
void BM_ReadFile4K(benchmark::State& state) { readWholeFile(state, 4096); }
BENCHMARK(BM_ReadFile4K)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_DiskInStreamRead4K, BM_ReadFile4K, 1.1);
BENCH_SAME_OUTPUT(
    BM_DiskInStreamRead4K, BM_ReadFile4K, [] { return streamRead(4096); },
    [] { return handleRead(4096); });

void BM_DiskInStreamRead64K(benchmark::State& state) { readWholeStream(state, 65536); }
BENCHMARK(BM_DiskInStreamRead64K)->Unit(benchmark::kMillisecond);
void BM_ReadFile64K(benchmark::State& state) { readWholeFile(state, 65536); }
BENCHMARK(BM_ReadFile64K)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_DiskInStreamRead64K, BM_ReadFile64K, 1.02);
BENCH_SAME_OUTPUT(
    BM_DiskInStreamRead64K, BM_ReadFile64K, [] { return streamRead(65536); },
    [] { return handleRead(65536); });

constexpr int kWriteBlock = 4096;
// Writes wrap around at this size, so the file stays small.
constexpr long long kWriteSpan = 16LL << 20;

// One timed write of either side: a block at |*position|, which goes back
// to the start once the span is written.
void writeStreamBlock(CDiskOutStream& stream, const std::vector<char>& block, long long* position) {
  if (*position == kWriteSpan) {
    stream.seekFromBegin(0);
    *position = 0;
  }
  stream.write(block.data(), kWriteBlock);
  *position += kWriteBlock;
}

void writeHandleBlock(HANDLE handle, const std::vector<char>& block, long long* position) {
  if (*position == kWriteSpan) {
    SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
    *position = 0;
  }
  DWORD written = 0;
  WriteFile(handle, block.data(), kWriteBlock, &written, nullptr);
  *position += kWriteBlock;
}

const std::wstring& streamWriteFile() {
  static const std::wstring path = bench::BenchFolder::get().file(L"write-stream.bin");
  return path;
}

const std::wstring& handleWriteFile() {
  static const std::wstring path = bench::BenchFolder::get().file(L"write-file.bin");
  return path;
}

CDiskOutStream newWriteStream() {
  return CDiskOutStream(uriOf(streamWriteFile()).get(), ShareMode::kRead,
                        quon::CreationMode::kCreateOrEmpty, quon::DeleteOnClose::kNo);
}

ScopedHandle newWriteHandle() {
  return ScopedHandle(CreateFileW(handleWriteFile().c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

void BM_DiskOutStreamWrite4K(benchmark::State& state) {
  const std::vector<char> block(kWriteBlock, 'w');
  CDiskOutStream stream = newWriteStream();
  long long position = 0;
  for (auto _ : state) writeStreamBlock(stream, block, &position);
}
BENCHMARK(BM_DiskOutStreamWrite4K);

void BM_WriteFile4K(benchmark::State& state) {
  const std::vector<char> block(kWriteBlock, 'w');
  const ScopedHandle handle = newWriteHandle();
  long long position = 0;
  for (auto _ : state) writeHandleBlock(handle.get(), block, &position);
}
BENCHMARK(BM_WriteFile4K);
BENCH_RATIO(BM_DiskOutStreamWrite4K, BM_WriteFile4K, 1.1);

// Each side writes past the span once, so that it goes back to the start,
// and answers what its file then holds.
constexpr long long kCheckedWrites = kWriteSpan / kWriteBlock + 2;

BENCH_SAME_OUTPUT(
    BM_DiskOutStreamWrite4K, BM_WriteFile4K,
    [] {
      const std::vector<char> block(kWriteBlock, 'w');
      long long position = 0;
      {
        CDiskOutStream stream = newWriteStream();
        for (long long i = 0; i < kCheckedWrites; ++i) writeStreamBlock(stream, block, &position);
      }
      return bench::fileBytes(streamWriteFile());
    },
    [] {
      const std::vector<char> block(kWriteBlock, 'w');
      long long position = 0;
      {
        const ScopedHandle handle = newWriteHandle();
        for (long long i = 0; i < kCheckedWrites; ++i)
          writeHandleBlock(handle.get(), block, &position);
      }
      return bench::fileBytes(handleWriteFile());
    });

const std::wstring& smallFile() {
  static const std::wstring path = bench::BenchFolder::get().fileOfSize(L"small.bin", 4096);
  return path;
}

P<quon::IInStream> openByURI(quon::IURI* uri) { return quon::openInStream(uri, ShareMode::kRead); }

void BM_OpenInStreamByURI(benchmark::State& state) {
  P<quon::IURI> uri = uriOf(smallFile());
  for (auto _ : state) benchmark::DoNotOptimize(openByURI(uri.get()).get());
}
BENCHMARK(BM_OpenInStreamByURI);

void BM_CreateFileCloseHandle(benchmark::State& state) {
  const std::wstring& path = smallFile();
  for (auto _ : state) benchmark::DoNotOptimize(openForReading(path).get());
}
BENCHMARK(BM_CreateFileCloseHandle);
BENCH_RATIO(BM_OpenInStreamByURI, BM_CreateFileCloseHandle, 1.1);

// Both open the file for reading: what it reads through each.
BENCH_SAME_OUTPUT(
    BM_OpenInStreamByURI, BM_CreateFileCloseHandle,
    [] {
      const P<quon::IInStream> stream = openByURI(uriOf(smallFile()).get());
      std::string bytes;
      char buffer[1024];
      while (int got = stream->read(buffer, sizeof buffer)) bytes.append(buffer, got);
      return bytes;
    },
    [] {
      const ScopedHandle handle = openForReading(smallFile());
      std::string bytes;
      char buffer[1024];
      DWORD got = 0;
      while (ReadFile(handle.get(), buffer, sizeof buffer, &got, nullptr) && got)
        bytes.append(buffer, got);
      return bytes;
    });

// One step of either side: one byte on, then the position.
long long streamStep(CDiskInStream& stream) {
  stream.seekRelative(1);
  return stream.getPosition();
}

long long handleStep(HANDLE handle) {
  LARGE_INTEGER step;
  step.QuadPart = 1;
  SetFilePointerEx(handle, step, nullptr, FILE_CURRENT);
  LARGE_INTEGER position;
  step.QuadPart = 0;
  SetFilePointerEx(handle, step, &position, FILE_CURRENT);
  return position.QuadPart;
}

void BM_DiskStreamSeekAndPosition(benchmark::State& state) {
  P<quon::IURI> uri = uriOf(smallFile());
  CDiskInStream stream(uri.get(), ShareMode::kRead);
  for (auto _ : state) benchmark::DoNotOptimize(streamStep(stream));
}
BENCHMARK(BM_DiskStreamSeekAndPosition);

void BM_SetFilePointerEx(benchmark::State& state) {
  const ScopedHandle handle = openForReading(smallFile());
  for (auto _ : state) benchmark::DoNotOptimize(handleStep(handle.get()));
}
BENCHMARK(BM_SetFilePointerEx);
BENCH_RATIO(BM_DiskStreamSeekAndPosition, BM_SetFilePointerEx, 1.5);

// The positions of the first steps, past the end of the file as well.
constexpr int kCheckedSteps = 4100;

BENCH_SAME_OUTPUT(
    BM_DiskStreamSeekAndPosition, BM_SetFilePointerEx,
    [] {
      CDiskInStream stream(uriOf(smallFile()).get(), ShareMode::kRead);
      std::vector<long long> positions;
      for (int i = 0; i < kCheckedSteps; ++i) positions.push_back(streamStep(stream));
      return positions;
    },
    [] {
      const ScopedHandle handle = openForReading(smallFile());
      std::vector<long long> positions;
      for (int i = 0; i < kCheckedSteps; ++i) positions.push_back(handleStep(handle.get()));
      return positions;
    });

}  // namespace
