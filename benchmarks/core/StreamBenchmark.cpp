// The memory stream against a growing vector and memcpy, the copy loop
// against memcpy, and the Base64 streams against the system's coder.
#include <benchmark/benchmark.h>

#include <windows.h>
#include <wincrypt.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/memory/CMemoryManager.h"
#include "quon/core/stream/CBase64InStream.h"
#include "quon/core/stream/CBase64OutStream.h"
#include "quon/core/stream/CMemoryIOStream.h"
#include "quon/core/stream/CStringInStream.h"
#include "quon/core/stream/CStringOutStream.h"

namespace {

using quon::CBase64InStream;
using quon::CBase64OutStream;
using quon::CMemoryIOStream;
using quon::CStringInStream;
using quon::CStringOutStream;
using quon::IInStream;
using quon::IMemoryManager;
using quon::P;

constexpr int kStreamBytes = 64 << 20;
constexpr int kChunk = 4096;
constexpr char kFill = 'd';

// What a benchmark leaves of the bytes it moved: how many, and a checksum
// of those it holds at the end. Cheap to keep for a check, unlike 64 MiB.
struct Moved {
  long long count;
  std::uint64_t checksum;
  bool operator==(const Moved& other) const {
    return count == other.count && checksum == other.checksum;
  }
};

// For a failed check; bench::registerSameOutput finds it by argument-
// dependent lookup.
std::string describeOutput(const Moved& moved) {
  char text[64];
  std::snprintf(text, sizeof text, "%lld bytes, checksum %016llx", moved.count,
                static_cast<unsigned long long>(moved.checksum));
  return text;
}

// |count| bytes moved, ending with the |size| bytes at |held| (FNV-1a).
Moved moved(long long count, const void* held, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ull;
  const unsigned char* bytes = static_cast<const unsigned char*>(held);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return {count, hash};
}

// Everything a stream or a vector holds.
Moved heldBy(CMemoryIOStream& stream) {
  return moved(stream.getSize(), stream.getMemoryBlock()->getData(),
               static_cast<std::size_t>(stream.getSize()));
}

Moved heldBy(const std::vector<char>& bytes) {
  return moved(static_cast<long long>(bytes.size()), bytes.data(), bytes.size());
}

const std::vector<char>& chunk() {
  static const std::vector<char> bytes(kChunk, 'c');
  return bytes;
}

// 64 MiB written in chunks to a new stream or vector.
P<CMemoryIOStream> streamWritten() {
  P<CMemoryIOStream> stream = P<CMemoryIOStream>::adopt(new CMemoryIOStream);
  for (int written = 0; written < kStreamBytes; written += kChunk) {
    stream->write(chunk().data(), kChunk);
  }
  return stream;
}

std::vector<char> vectorInserted() {
  std::vector<char> bytes;
  for (int written = 0; written < kStreamBytes; written += kChunk) {
    bytes.insert(bytes.end(), chunk().begin(), chunk().end());
  }
  return bytes;
}

void BM_MemoryStreamWrite64MiB(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(streamWritten()->getSize());
}
BENCHMARK(BM_MemoryStreamWrite64MiB)->Unit(benchmark::kMillisecond);

void BM_VectorInsert64MiB(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vectorInserted().data());
}
BENCHMARK(BM_VectorInsert64MiB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_MemoryStreamWrite64MiB, BM_VectorInsert64MiB, 1.2);
BENCH_SAME_OUTPUT(
    BM_MemoryStreamWrite64MiB, BM_VectorInsert64MiB, [] { return heldBy(*streamWritten()); },
    [] { return heldBy(vectorInserted()); });

// A memory stream, or a vector, holding 64 MiB.
P<CMemoryIOStream> fullStream() {
  P<CMemoryIOStream> stream = P<CMemoryIOStream>::adopt(new CMemoryIOStream);
  stream->getMemoryBlock()->setSize(kStreamBytes);
  std::memset(stream->getMemoryBlock()->getData(), kFill, kStreamBytes);
  return stream;
}

std::vector<char> fullBytes() { return std::vector<char>(kStreamBytes, kFill); }

// Both read everything in chunks into |buffer|; they answer the bytes read.
long long readChunks(CMemoryIOStream* stream, std::vector<char>* buffer) {
  stream->seekFromBegin(0);
  long long total = 0;
  for (int read; (read = stream->read(buffer->data(), kChunk)) > 0; total += read) {
    benchmark::ClobberMemory();
  }
  return total;
}

long long memcpyChunks(const std::vector<char>& source, std::vector<char>* buffer) {
  int at = 0;
  for (; at < kStreamBytes; at += kChunk) {
    std::memcpy(buffer->data(), source.data() + at, kChunk);
    benchmark::ClobberMemory();
  }
  return at;
}

void BM_MemoryStreamRead64MiB(benchmark::State& state) {
  P<CMemoryIOStream> stream = fullStream();
  std::vector<char> buffer(kChunk);
  for (auto _ : state) benchmark::DoNotOptimize(readChunks(stream.get(), &buffer));
}
BENCHMARK(BM_MemoryStreamRead64MiB)->Unit(benchmark::kMillisecond);

void BM_MemcpyChunks64MiB(benchmark::State& state) {
  std::vector<char> source = fullBytes();
  std::vector<char> buffer(kChunk);
  for (auto _ : state) benchmark::DoNotOptimize(memcpyChunks(source, &buffer));
}
BENCHMARK(BM_MemcpyChunks64MiB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_MemoryStreamRead64MiB, BM_MemcpyChunks64MiB, 1.5);
BENCH_SAME_OUTPUT(
    BM_MemoryStreamRead64MiB, BM_MemcpyChunks64MiB,
    [] {
      std::vector<char> buffer(kChunk);
      const long long read = readChunks(fullStream().get(), &buffer);
      return moved(read, buffer.data(), buffer.size());
    },
    [] {
      std::vector<char> buffer(kChunk);
      const long long read = memcpyChunks(fullBytes(), &buffer);
      return moved(read, buffer.data(), buffer.size());
    });

constexpr int kCopyBuffer = 64 << 10;

// The target is emptied, not made anew, and has room beyond the last write
// (a write that reaches the capacity doubles it), so that the copy measures
// the loop and not the target's growth.
P<CMemoryIOStream> roomyTarget() {
  P<CMemoryIOStream> target = P<CMemoryIOStream>::adopt(new CMemoryIOStream);
  target->getMemoryBlock()->ensureCapacity(kStreamBytes + 1);
  return target;
}

void copyStream(CMemoryIOStream* source, CMemoryIOStream* target) {
  source->seekFromBegin(0);
  target->clear();
  source->copyTo(target, nullptr, kCopyBuffer, nullptr);
}

void memcpyCopy(const std::vector<char>& source, std::vector<char>* target) {
  for (int at = 0; at < kStreamBytes; at += kCopyBuffer) {
    std::memcpy(target->data() + at, source.data() + at, kCopyBuffer);
  }
  benchmark::ClobberMemory();
}

void BM_CopyTo64MiB(benchmark::State& state) {
  P<CMemoryIOStream> source = fullStream();
  P<CMemoryIOStream> target = roomyTarget();
  // One copy before the timing: the target's pages are then touched, as the
  // peer's zero-filled vector is, and neither side times page faults.
  copyStream(source.get(), target.get());
  for (auto _ : state) {
    copyStream(source.get(), target.get());
    benchmark::DoNotOptimize(target->getSize());
  }
}
BENCHMARK(BM_CopyTo64MiB)->Unit(benchmark::kMillisecond);

void BM_MemcpyCopy64MiB(benchmark::State& state) {
  std::vector<char> source = fullBytes();
  std::vector<char> target(kStreamBytes);
  for (auto _ : state) memcpyCopy(source, &target);
}
BENCHMARK(BM_MemcpyCopy64MiB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_CopyTo64MiB, BM_MemcpyCopy64MiB, 1.2);
BENCH_SAME_OUTPUT(
    BM_CopyTo64MiB, BM_MemcpyCopy64MiB,
    [] {
      P<CMemoryIOStream> target = roomyTarget();
      copyStream(fullStream().get(), target.get());
      return heldBy(*target);
    },
    [] {
      std::vector<char> target(kStreamBytes);
      memcpyCopy(fullBytes(), &target);
      return heldBy(target);
    });

std::vector<BYTE> randomBytes(int n) {
  // The fixed seed gives the same bytes for the same n, so both sides of a pair work on the same
  // input. Each 32-bit draw is cut to its low byte.
  std::mt19937 random(7);
  std::vector<BYTE> bytes(static_cast<std::size_t>(n));
  for (BYTE& b : bytes) b = static_cast<BYTE>(random());
  return bytes;
}

// Without CRYPT_STRING_NOCRLF the system breaks the text into lines, which is extra work and a
// longer output.
constexpr DWORD kSystemFlags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;

P<IMemoryManager> newManager() {
  return P<IMemoryManager>::adopt(
      new quon::CMemoryManager(quon::CMemoryManager::kLibraryClassCount));
}

// The text of |bytes| through a Base64 stream into a string stream, with
// the manager each stream makes (null) or a shared one.
quon::String encodeThroughStreams(const std::vector<BYTE>& bytes,
                                  const P<IMemoryManager>& manager) {
  P<CStringOutStream> text = P<CStringOutStream>::adopt(new CStringOutStream(0));
  {
    P<CBase64OutStream> out = P<CBase64OutStream>::adopt(new CBase64OutStream(text, manager));
    out->write(bytes.data(), static_cast<int>(bytes.size()));
    out->flush();
  }
  return text->getString();
}

std::string systemEncode(const std::vector<BYTE>& bytes) {
  DWORD length = 0;
  CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), kSystemFlags, nullptr,
                       &length);
  std::string text(length, '\0');
  CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), kSystemFlags, &text[0],
                       &length);
  return text;
}

// The Base64 characters of each coder's text, without the zero both end
// with, and without the system's '=' padding, which the library's form
// leaves out.
std::string streamChars(const quon::String& text) {
  std::string chars(static_cast<const char*>(text->getData()),
                    static_cast<std::size_t>(text->getByteSize()));
  if (!chars.empty() && chars.back() == '\0') chars.pop_back();
  return chars;
}

std::string systemChars(std::string text) {
  if (!text.empty() && text.back() == '\0') text.pop_back();
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

void BM_Base64StreamEncode(benchmark::State& state) {
  std::vector<BYTE> bytes = randomBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(encodeThroughStreams(bytes, nullptr).get());
}
BENCHMARK(BM_Base64StreamEncode)->Arg(1032)->Arg(1 << 20);

void BM_Base64StreamEncodeSharedManager(benchmark::State& state) {
  std::vector<BYTE> bytes = randomBytes(static_cast<int>(state.range(0)));
  P<IMemoryManager> manager = newManager();
  for (auto _ : state) benchmark::DoNotOptimize(encodeThroughStreams(bytes, manager).get());
}
BENCHMARK(BM_Base64StreamEncodeSharedManager)->Arg(1032)->Arg(1 << 20);

void BM_CryptBinaryToStringA(benchmark::State& state) {
  std::vector<BYTE> bytes = randomBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(systemEncode(bytes).data());
}
BENCHMARK(BM_CryptBinaryToStringA)->Arg(1032)->Arg(1 << 20);

// The ratio of |ours| at |size| bytes against the system, and its check;
// |manager| is what ours encodes with.
#define QUON_BASE64_ENCODE_PAIR(ours, size, manager, goal)                          \
  BENCH_RATIO(ours / size, BM_CryptBinaryToStringA / size, goal);                   \
  BENCH_SAME_OUTPUT(                                                                \
      ours / size, BM_CryptBinaryToStringA / size,                                  \
      [] { return streamChars(encodeThroughStreams(randomBytes(size), manager)); }, \
      [] { return systemChars(systemEncode(randomBytes(size))); })

QUON_BASE64_ENCODE_PAIR(BM_Base64StreamEncode, 1048576, nullptr, 1.2);
QUON_BASE64_ENCODE_PAIR(BM_Base64StreamEncodeSharedManager, 1048576, newManager(), 0.8);
QUON_BASE64_ENCODE_PAIR(BM_Base64StreamEncode, 1032, nullptr, 0);
QUON_BASE64_ENCODE_PAIR(BM_Base64StreamEncodeSharedManager, 1032, newManager(), 0);

// The text of 1 MiB of random bytes, zero-terminated, without padding.
std::string base64Text() {
  std::vector<BYTE> bytes = randomBytes(1 << 20);
  P<CStringOutStream> text = P<CStringOutStream>::adopt(new CStringOutStream(0));
  {
    // The scope lets go of the coder before the text is read. One byte is left over after the last
    // whole group of three, and it has to be in the text for a decoder to get the full 1 MiB back.
    P<CBase64OutStream> out = P<CBase64OutStream>::adopt(new CBase64OutStream(text));
    out->write(bytes.data(), static_cast<int>(bytes.size()));
  }
  // Keeps the characters alive while they are copied. The explicit size takes the terminating zero
  // into the result, so its size() is one more than the number of Base64 characters.
  quon::String chars = text->getString();
  return std::string(static_cast<const char*>(chars->getData()),
                     static_cast<std::size_t>(chars->getByteSize()));
}

// Both decode |text| into |bytes| and answer how many bytes they gave.
long long streamDecode(const std::string& text, std::vector<char>* bytes) {
  P<IInStream> source = P<IInStream>::adopt(new CStringInStream(text.c_str()));
  CBase64InStream in(source);
  in.readExact(bytes->data(), static_cast<int>(bytes->size()));
  benchmark::ClobberMemory();
  return in.getPosition();
}

long long systemDecode(const std::string& text, std::vector<BYTE>* bytes) {
  DWORD size = static_cast<DWORD>(bytes->size());
  const BOOL decoded =
      CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size() - 1), CRYPT_STRING_BASE64,
                           bytes->data(), &size, nullptr, nullptr);
  benchmark::ClobberMemory();
  return decoded ? size : 0;
}

void BM_Base64StreamDecode1MiB(benchmark::State& state) {
  std::string text = base64Text();
  std::vector<char> bytes(1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(streamDecode(text, &bytes));
}
BENCHMARK(BM_Base64StreamDecode1MiB)->Unit(benchmark::kMillisecond);

void BM_CryptStringToBinaryA1MiB(benchmark::State& state) {
  std::string text = base64Text();
  std::vector<BYTE> bytes(1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(systemDecode(text, &bytes));
}
BENCHMARK(BM_CryptStringToBinaryA1MiB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_Base64StreamDecode1MiB, BM_CryptStringToBinaryA1MiB, 0.5);
// The bytes each gave.
BENCH_SAME_OUTPUT(
    BM_Base64StreamDecode1MiB, BM_CryptStringToBinaryA1MiB,
    [] {
      std::vector<char> bytes(1 << 20);
      const long long count = streamDecode(base64Text(), &bytes);
      return std::string(bytes.data(), static_cast<std::size_t>(count));
    },
    [] {
      std::vector<BYTE> bytes(1 << 20);
      const long long count = systemDecode(base64Text(), &bytes);
      return std::string(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<std::size_t>(count));
    });

}  // namespace
