// The memory stream against a growing vector and memcpy, the copy loop
// against memcpy, and the Base64 streams against the system's coder.
#include <benchmark/benchmark.h>

#include <windows.h>
#include <wincrypt.h>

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

// 67,108,864 bytes: this fits an int and is a multiple of both kChunk (16,384 rounds) and
// kCopyBuffer (1,024 rounds). The memcpy loops rely on that, as they copy whole pieces and would
// otherwise run past the end.
constexpr int kStreamBytes = 64 << 20;
constexpr int kChunk = 4096;

const std::vector<char>& chunk() {
  static const std::vector<char> bytes(kChunk, 'c');
  return bytes;
}

void BM_MemoryStreamWrite64MiB(benchmark::State& state) {
  for (auto _ : state) {
    P<CMemoryIOStream> stream = P<CMemoryIOStream>::adopt(new CMemoryIOStream);
    for (int written = 0; written < kStreamBytes; written += kChunk) {
      stream->write(chunk().data(), kChunk);
    }
    benchmark::DoNotOptimize(stream->getSize());
  }
}
BENCHMARK(BM_MemoryStreamWrite64MiB)->Unit(benchmark::kMillisecond);

void BM_VectorInsert64MiB(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<char> bytes;
    for (int written = 0; written < kStreamBytes; written += kChunk) {
      bytes.insert(bytes.end(), chunk().begin(), chunk().end());
    }
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_VectorInsert64MiB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_MemoryStreamWrite64MiB, BM_VectorInsert64MiB, 1.2);

// A memory stream holding 64 MiB.
P<CMemoryIOStream> fullStream() {
  P<CMemoryIOStream> stream = P<CMemoryIOStream>::adopt(new CMemoryIOStream);
  // The block is sized and filled directly, without going through write; the benchmarks that read
  // it rewind first.
  stream->getMemoryBlock()->setSize(kStreamBytes);
  std::memset(stream->getMemoryBlock()->getData(), 'd', kStreamBytes);
  return stream;
}

void BM_MemoryStreamRead64MiB(benchmark::State& state) {
  P<CMemoryIOStream> stream = fullStream();
  std::vector<char> buffer(kChunk);
  for (auto _ : state) {
    // The reads of the iteration before left the position at the end; without this, every
    // iteration after the first would read nothing.
    stream->seekFromBegin(0);
    while (stream->read(buffer.data(), kChunk) > 0) benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemoryStreamRead64MiB)->Unit(benchmark::kMillisecond);

void BM_MemcpyChunks64MiB(benchmark::State& state) {
  std::vector<char> source(kStreamBytes, 'd');
  std::vector<char> buffer(kChunk);
  for (auto _ : state) {
    for (int at = 0; at < kStreamBytes; at += kChunk) {
      std::memcpy(buffer.data(), source.data() + at, kChunk);
      // Tells the compiler that memory may be read here. Each round overwrites the same buffer, so
      // earlier copies could otherwise be dropped as unused.
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_MemcpyChunks64MiB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_MemoryStreamRead64MiB, BM_MemcpyChunks64MiB, 1.5);

constexpr int kCopyBuffer = 64 << 10;

// The target is emptied, not made anew, and has room beyond the last write
// (a write that reaches the capacity doubles it), so that the copy measures
// the loop and not the target's growth.
void BM_CopyTo64MiB(benchmark::State& state) {
  P<CMemoryIOStream> source = fullStream();
  P<CMemoryIOStream> target = P<CMemoryIOStream>::adopt(new CMemoryIOStream);
  // The last write ends at 67,108,864, one short of this capacity, so it does not set off the
  // doubling.
  target->getMemoryBlock()->ensureCapacity(kStreamBytes + 1);
  for (auto _ : state) {
    // Both resets are needed: a source left at its end has nothing more to copy, and a target left
    // full would have to grow for a second 64 MiB.
    source->seekFromBegin(0);
    target->clear();
    source->copyTo(target.get(), nullptr, kCopyBuffer, nullptr);
    benchmark::DoNotOptimize(target->getSize());
  }
}
BENCHMARK(BM_CopyTo64MiB)->Unit(benchmark::kMillisecond);

void BM_MemcpyCopy64MiB(benchmark::State& state) {
  std::vector<char> source(kStreamBytes, 'd');
  std::vector<char> target(kStreamBytes);
  for (auto _ : state) {
    for (int at = 0; at < kStreamBytes; at += kCopyBuffer) {
      std::memcpy(target.data() + at, source.data() + at, kCopyBuffer);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyCopy64MiB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_CopyTo64MiB, BM_MemcpyCopy64MiB, 1.3);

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

// Encodes through a Base64 stream into a string stream, with the manager
// each stream makes (null) or a shared one.
void encodeThroughStreams(const std::vector<BYTE>& bytes, const P<IMemoryManager>& manager) {
  P<CStringOutStream> text = P<CStringOutStream>::adopt(new CStringOutStream(0));
  {
    P<CBase64OutStream> out = P<CBase64OutStream>::adopt(new CBase64OutStream(text, manager));
    out->write(bytes.data(), static_cast<int>(bytes.size()));
    out->flush();
  }
  benchmark::DoNotOptimize(text->getString().get());
}

void systemEncode(const std::vector<BYTE>& bytes) {
  // The first call, with a null buffer, only asks for the length, terminating zero included; the
  // second fills a string of that length. Both are part of the time.
  DWORD length = 0;
  CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), kSystemFlags, nullptr,
                       &length);
  std::string text(length, '\0');
  CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), kSystemFlags, &text[0],
                       &length);
  benchmark::DoNotOptimize(text.data());
}

void BM_Base64StreamEncode(benchmark::State& state) {
  std::vector<BYTE> bytes = randomBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) encodeThroughStreams(bytes, nullptr);
}
// 1,032 bytes are 344 whole groups of three, or 1,376 characters; 1 << 20 bytes leave one over
// after 349,525 groups.
BENCHMARK(BM_Base64StreamEncode)->Arg(1032)->Arg(1 << 20);

void BM_Base64StreamEncodeSharedManager(benchmark::State& state) {
  std::vector<BYTE> bytes = randomBytes(static_cast<int>(state.range(0)));
  // Outlives all iterations, so blocks given back by one encoding can serve the next.
  P<IMemoryManager> manager =
      P<IMemoryManager>::adopt(new quon::CMemoryManager(quon::CMemoryManager::kLibraryClassCount));
  for (auto _ : state) encodeThroughStreams(bytes, manager);
}
BENCHMARK(BM_Base64StreamEncodeSharedManager)->Arg(1032)->Arg(1 << 20);

void BM_CryptBinaryToStringA(benchmark::State& state) {
  std::vector<BYTE> bytes = randomBytes(static_cast<int>(state.range(0)));
  for (auto _ : state) systemEncode(bytes);
}
BENCHMARK(BM_CryptBinaryToStringA)->Arg(1032)->Arg(1 << 20);
BENCH_RATIO(BM_Base64StreamEncode/1048576, BM_CryptBinaryToStringA/1048576, 1.0);
BENCH_RATIO(BM_Base64StreamEncodeSharedManager/1048576, BM_CryptBinaryToStringA/1048576, 1.0);
BENCH_RATIO(BM_Base64StreamEncode/1032, BM_CryptBinaryToStringA/1032, 0);
BENCH_RATIO(BM_Base64StreamEncodeSharedManager/1032, BM_CryptBinaryToStringA/1032, 0);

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

void BM_Base64StreamDecode1MiB(benchmark::State& state) {
  std::string text = base64Text();
  std::vector<char> bytes(1 << 20);
  for (auto _ : state) {
    // Reading uses up a stream, so each iteration makes a source and a decoder, and making them is
    // timed. The text stands outside the loop and outlives both.
    P<IInStream> source = P<IInStream>::adopt(new CStringInStream(text.c_str()));
    CBase64InStream in(source);
    in.readExact(bytes.data(), static_cast<int>(bytes.size()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Base64StreamDecode1MiB)->Unit(benchmark::kMillisecond);

void BM_CryptStringToBinaryA1MiB(benchmark::State& state) {
  std::string text = base64Text();
  std::vector<BYTE> bytes(1 << 20);
  for (auto _ : state) {
    // Goes in as the room in the buffer and comes back as the number of bytes written, so it is
    // set anew for each call.
    DWORD size = static_cast<DWORD>(bytes.size());
    // One is taken off the size to leave out the terminating zero that base64Text keeps.
    CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size() - 1), CRYPT_STRING_BASE64,
                         bytes.data(), &size, nullptr, nullptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CryptStringToBinaryA1MiB)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_Base64StreamDecode1MiB, BM_CryptStringToBinaryA1MiB, 0.5);

}  // namespace
