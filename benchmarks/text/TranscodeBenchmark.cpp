// UTF-8 to UTF-16 and back over 1 MB of ASCII, Cyrillic and CJK text: the
// library's transcoding loops and the transcoding string constructor against
// MultiByteToWideChar and WideCharToMultiByte. For reference, also the
// general road through the encoding objects: 16 code points per decoder
// call, then one encoder call per code point.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/SampleText.h"
#include "quon/text/CString.h"
#include "quon/text/CUTF8String.h"
#include "quon/text/CWCharString.h"
#include "quon/text/Encodings.h"
#include "quon/text/Transcode.h"

namespace {

using bench::Script;

// Decodes |in| 16 code points at a time and encodes each into |out|; returns
// the bytes written.
int decodeEncode(const quon::ICharEncoding& from, const unsigned char* in, int inSize,
                 const quon::ICharEncoding& to, unsigned char* out, int outSize) {
  unsigned int chunk[16];
  int count = 0;
  int inOffset = 0;
  int outOffset = 0;
  do {
    inOffset = from.decodeForward(chunk, 16, &count, in, inSize, inOffset, nullptr);
    for (int i = 0; i < count; ++i) outOffset = to.encode(chunk[i], out, outSize, outOffset);
  } while (count == 16);
  return outOffset;
}

void BM_Utf8ToUtf16Transcode(benchmark::State& state, Script script) {
  const std::string& in = bench::utf8Sample(script);
  std::vector<unsigned char> out(in.size() * 2 + 8);
  const quon::ICharEncoding& utf8 = *quon::getUTF8Encoding();
  const quon::ICharEncoding& utf16 = *quon::getUTF16Encoding();
  for (auto _ : state) {
    int written = quon::transcodeInto(utf8, in.data(), static_cast<int>(in.size()), utf16,
                                      out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_Utf16ToUtf8Transcode(benchmark::State& state, Script script) {
  const std::wstring& in = bench::utf16Sample(script);
  std::vector<unsigned char> out(in.size() * 3 + 8);
  const quon::ICharEncoding& utf8 = *quon::getUTF8Encoding();
  const quon::ICharEncoding& utf16 = *quon::getUTF16Encoding();
  for (auto _ : state) {
    int written = quon::transcodeInto(utf16, in.data(), static_cast<int>(in.size() * 2), utf8,
                                      out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * in.size() * 2);
}

void BM_Utf8ToUtf16Objects(benchmark::State& state, Script script) {
  const std::string& in = bench::utf8Sample(script);
  std::vector<unsigned char> out(in.size() * 2 + 8);
  const quon::ICharEncoding& utf8 = *quon::getUTF8Encoding();
  const quon::ICharEncoding& utf16 = *quon::getUTF16Encoding();
  for (auto _ : state) {
    int written = decodeEncode(utf8, reinterpret_cast<const unsigned char*>(in.data()),
                               static_cast<int>(in.size()), utf16, out.data(),
                               static_cast<int>(out.size()));
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_MultiByteToWideChar(benchmark::State& state, Script script) {
  const std::string& in = bench::utf8Sample(script);
  std::vector<wchar_t> out(in.size() + 4);
  for (auto _ : state) {
    int written = MultiByteToWideChar(CP_UTF8, 0, in.data(), static_cast<int>(in.size()),
                                      out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_Utf16ToUtf8Objects(benchmark::State& state, Script script) {
  const std::wstring& in = bench::utf16Sample(script);
  std::vector<unsigned char> out(in.size() * 3 + 8);
  const quon::ICharEncoding& utf8 = *quon::getUTF8Encoding();
  const quon::ICharEncoding& utf16 = *quon::getUTF16Encoding();
  for (auto _ : state) {
    int written = decodeEncode(utf16, reinterpret_cast<const unsigned char*>(in.data()),
                               static_cast<int>(in.size() * 2), utf8, out.data(),
                               static_cast<int>(out.size()));
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * in.size() * 2);
}

void BM_WideCharToMultiByte(benchmark::State& state, Script script) {
  const std::wstring& in = bench::utf16Sample(script);
  std::vector<char> out(in.size() * 3 + 8);
  for (auto _ : state) {
    int written = WideCharToMultiByte(CP_UTF8, 0, in.data(), static_cast<int>(in.size()),
                                      out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(state.iterations() * in.size() * 2);
}

// Building a string: the transcoding constructor against measuring,
// allocating and converting with the system.
void BM_Utf16StringFromUtf8(benchmark::State& state, Script script) {
  const std::string& in = bench::utf8Sample(script);
  quon::CUTF8String source(reinterpret_cast<const unsigned char*>(in.data()),
                           static_cast<int>(in.size()), -1, quon::CString::BORROW);
  for (auto _ : state) {
    quon::CWCharString built(&source);
    benchmark::DoNotOptimize(built.getData());
  }
  state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_MultiByteToWideCharBuild(benchmark::State& state, Script script) {
  const std::string& in = bench::utf8Sample(script);
  for (auto _ : state) {
    int size = static_cast<int>(in.size());
    int units = MultiByteToWideChar(CP_UTF8, 0, in.data(), size, nullptr, 0);
    wchar_t* out = static_cast<wchar_t*>(::operator new((units + 1) * sizeof(wchar_t)));
    MultiByteToWideChar(CP_UTF8, 0, in.data(), size, out, units);
    out[units] = 0;
    benchmark::DoNotOptimize(out);
    ::operator delete(out);
  }
  state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_Utf8StringFromUtf16(benchmark::State& state, Script script) {
  const std::wstring& in = bench::utf16Sample(script);
  quon::CWCharString source(in.c_str(), static_cast<int>(in.size() * 2), -1,
                            quon::CString::BORROW);
  for (auto _ : state) {
    quon::CString built(source, quon::getUTF8Encoding().get());
    benchmark::DoNotOptimize(built.getData());
  }
  state.SetBytesProcessed(state.iterations() * in.size() * 2);
}

void BM_WideCharToMultiByteBuild(benchmark::State& state, Script script) {
  const std::wstring& in = bench::utf16Sample(script);
  for (auto _ : state) {
    int units = static_cast<int>(in.size());
    int size = WideCharToMultiByte(CP_UTF8, 0, in.data(), units, nullptr, 0, nullptr, nullptr);
    char* out = static_cast<char*>(::operator new(size + 1));
    WideCharToMultiByte(CP_UTF8, 0, in.data(), units, out, size, nullptr, nullptr);
    out[size] = 0;
    benchmark::DoNotOptimize(out);
    ::operator delete(out);
  }
  state.SetBytesProcessed(state.iterations() * in.size() * 2);
}

#define QUON_TRANSCODE_BENCHMARKS(name)                 \
  BENCHMARK_CAPTURE(name, ascii, Script::kAscii);       \
  BENCHMARK_CAPTURE(name, cyrillic, Script::kCyrillic); \
  BENCHMARK_CAPTURE(name, cjk, Script::kCjk)

QUON_TRANSCODE_BENCHMARKS(BM_Utf8ToUtf16Transcode);
QUON_TRANSCODE_BENCHMARKS(BM_Utf8ToUtf16Objects);
QUON_TRANSCODE_BENCHMARKS(BM_MultiByteToWideChar);
QUON_TRANSCODE_BENCHMARKS(BM_Utf16ToUtf8Transcode);
QUON_TRANSCODE_BENCHMARKS(BM_Utf16ToUtf8Objects);
QUON_TRANSCODE_BENCHMARKS(BM_WideCharToMultiByte);
QUON_TRANSCODE_BENCHMARKS(BM_Utf16StringFromUtf8);
QUON_TRANSCODE_BENCHMARKS(BM_MultiByteToWideCharBuild);
QUON_TRANSCODE_BENCHMARKS(BM_Utf8StringFromUtf16);
QUON_TRANSCODE_BENCHMARKS(BM_WideCharToMultiByteBuild);

BENCH_RATIO(BM_Utf8ToUtf16Transcode/ascii, BM_MultiByteToWideChar/ascii, 1.5);
BENCH_RATIO(BM_Utf8ToUtf16Transcode/cyrillic, BM_MultiByteToWideChar/cyrillic, 1.5);
BENCH_RATIO(BM_Utf8ToUtf16Transcode/cjk, BM_MultiByteToWideChar/cjk, 1.5);
BENCH_RATIO(BM_Utf16ToUtf8Transcode/ascii, BM_WideCharToMultiByte/ascii, 1.5);
BENCH_RATIO(BM_Utf16ToUtf8Transcode/cyrillic, BM_WideCharToMultiByte/cyrillic, 1.5);
BENCH_RATIO(BM_Utf16ToUtf8Transcode/cjk, BM_WideCharToMultiByte/cjk, 1.5);
BENCH_RATIO(BM_Utf8ToUtf16Objects/ascii, BM_MultiByteToWideChar/ascii, 0);
BENCH_RATIO(BM_Utf8ToUtf16Objects/cjk, BM_MultiByteToWideChar/cjk, 0);
BENCH_RATIO(BM_Utf16StringFromUtf8/ascii, BM_MultiByteToWideCharBuild/ascii, 1.5);
BENCH_RATIO(BM_Utf16StringFromUtf8/cyrillic, BM_MultiByteToWideCharBuild/cyrillic, 1.5);
BENCH_RATIO(BM_Utf16StringFromUtf8/cjk, BM_MultiByteToWideCharBuild/cjk, 1.5);
BENCH_RATIO(BM_Utf8StringFromUtf16/ascii, BM_WideCharToMultiByteBuild/ascii, 1.5);
BENCH_RATIO(BM_Utf8StringFromUtf16/cyrillic, BM_WideCharToMultiByteBuild/cyrillic, 1.5);
BENCH_RATIO(BM_Utf8StringFromUtf16/cjk, BM_WideCharToMultiByteBuild/cjk, 1.5);

}  // namespace
