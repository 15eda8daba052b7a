// UTF-8 to UTF-16 and back over ASCII, Cyrillic and CJK text: the library's
// transcoding loops and the transcoding string constructor against
// MultiByteToWideChar and WideCharToMultiByte, at 1 MB; the loops also at
// 1 KB to 16 MB for the growth table, and against a plain copy of their
// output in cache. For reference, also the general road through the encoding
// objects: 16 code points per decoder call, then one encoder call per code
// point.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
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

constexpr long kKB = 1024;
constexpr long kMB = 1024 * kKB;

// Converts |in| with |convert|(in, in size, out) into a buffer that fits any
// result; the output, as bytes.
template <class Convert>
std::string outputOf(const std::string& in, Convert convert) {
  // A byte of UTF-8 gives at most one UTF-16 unit, so two bytes of output per byte of input are
  // enough; ASCII needs exactly that. Four-byte sequences give two units, which is less per byte.
  // The 8 extra bytes keep the buffer from being empty for empty input.
  std::vector<unsigned char> out(in.size() * 2 + 8);
  int written = convert(in.data(), static_cast<int>(in.size()), out.data());
  // Built from the count, not up to a zero, as UTF-16 output is full of zero bytes: "A" becomes 41
  // 00. What follows |written| in the buffer is left out.
  return std::string(reinterpret_cast<char*>(out.data()), written);
}

template <class Convert>
std::string outputOf(const std::wstring& in, Convert convert) {
  // A UTF-16 unit needs at most three bytes of UTF-8. A surrogate pair needs four for its two
  // units, so it stays below the six reserved for it.
  std::vector<unsigned char> out(in.size() * 3 + 8);
  int written = convert(in.data(), static_cast<int>(in.size()), out.data());
  return std::string(reinterpret_cast<char*>(out.data()), written);
}

// Each converter answers the bytes it wrote; sizes are in bytes for UTF-8
// and in units for UTF-16, and |out| has room for any result (the sizes of
// outputOf).
int oursUtf8ToUtf16(const char* in, int size, unsigned char* out) {
  // The last argument is the room in |out|, in bytes, and repeats the sizes used by outputOf and
  // BM_FromUtf8. The three have to change together, or the call would be told of room that is not
  // there.
  return quon::transcodeInto(*quon::getUTF8Encoding(), in, size, *quon::getUTF16Encoding(), out,
                             size * 2 + 8);
}

int oursUtf16ToUtf8(const wchar_t* in, int units, unsigned char* out) {
  // transcodeInto is given sizes in bytes, so the units are doubled for the input. The output room
  // follows from three bytes per unit, as in the wide outputOf.
  return quon::transcodeInto(*quon::getUTF16Encoding(), in, units * 2, *quon::getUTF8Encoding(),
                             out, units * 3 + 8);
}

// Decodes |in| 16 code points at a time and encodes each into |out|.
int decodeEncode(const quon::ICharEncoding& from, const void* in, int inSize,
                 const quon::ICharEncoding& to, unsigned char* out) {
  // Holds whole code points, not units, so a character outside the BMP takes one entry here and
  // two units in UTF-16.
  unsigned int chunk[16];
  int count = 0;
  int inOffset = 0;
  int outOffset = 0;
  const unsigned char* bytes = static_cast<const unsigned char*>(in);
  do {
    // The answer is the byte offset at which the next call goes on, so the position in |bytes| is
    // carried from chunk to chunk and |bytes| itself does not move.
    inOffset = from.decodeForward(chunk, 16, &count, bytes, inSize, inOffset, nullptr);
    // The encoder is handed the largest int instead of the real room, so |out| must be large
    // enough beforehand, by the sizes of outputOf. It answers the offset behind what it wrote,
    // which the next code point starts from.
    for (int i = 0; i < count; ++i) outOffset = to.encode(chunk[i], out, 0x7FFFFFFF, outOffset);
  } while (count == 16);
  // A chunk of fewer than 16 code points is taken as the end of the input. 40 code points take
  // calls of 16, 16 and 8; exactly 32 take a third call that brings none. The final offset is the
  // number of bytes written.
  return outOffset;
}

int objectsUtf8ToUtf16(const char* in, int size, unsigned char* out) {
  return decodeEncode(*quon::getUTF8Encoding(), in, size, *quon::getUTF16Encoding(), out);
}

int objectsUtf16ToUtf8(const wchar_t* in, int units, unsigned char* out) {
  // |units| is doubled because decodeEncode counts its input in bytes whatever the encoding.
  return decodeEncode(*quon::getUTF16Encoding(), in, units * 2, *quon::getUTF8Encoding(), out);
}

int systemUtf8ToUtf16(const char* in, int size, unsigned char* out) {
  // The system counts units, so its answer is doubled to bytes. |size| units of room are enough,
  // as a byte gives at most one unit. With the length given, no closing zero is written or
  // counted; a failed call gives 0.
  return 2 * MultiByteToWideChar(CP_UTF8, 0, in, size, reinterpret_cast<wchar_t*>(out), size);
}

int systemUtf16ToUtf8(const wchar_t* in, int units, unsigned char* out) {
  // Already answers bytes, so nothing is doubled. The last two arguments have to be null for
  // CP_UTF8, or the call fails.
  return WideCharToMultiByte(CP_UTF8, 0, in, units, reinterpret_cast<char*>(out), units * 3,
                             nullptr, nullptr);
}

// The converter is a template argument, so each benchmark gets its own loop with a direct call
// instead of one through a variable.
template <int (*convert)(const char*, int, unsigned char*)>
void BM_FromUtf8(benchmark::State& state, Script script) {
  const std::string& in = bench::utf8Sample(script, state.range(0));
  // Allocated once, before the loop, so the conversion alone is timed and each round writes to the
  // same memory.
  std::vector<unsigned char> out(in.size() * 2 + 8);
  for (auto _ : state)
    benchmark::DoNotOptimize(convert(in.data(), static_cast<int>(in.size()), out.data()));
  // The rate is in bytes of input, not of output, so a script's rates can be compared between the
  // three converters.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * in.size());
}

template <int (*convert)(const wchar_t*, int, unsigned char*)>
void BM_FromUtf16(benchmark::State& state, Script script) {
  const std::wstring& in = bench::utf16Sample(script, state.range(0));
  std::vector<unsigned char> out(in.size() * 3 + 8);
  for (auto _ : state)
    benchmark::DoNotOptimize(convert(in.data(), static_cast<int>(in.size()), out.data()));
  // The sample is counted in units here, hence the doubling to bytes of UTF-16 read.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * in.size() * 2);
}

// BENCHMARK_CAPTURE names a run after the function as it is written, so the template instances get
// wrappers with plain names, which the pairs below refer to.
void BM_Utf8ToUtf16Transcode(benchmark::State& state, Script script) {
  BM_FromUtf8<oursUtf8ToUtf16>(state, script);
}
void BM_Utf8ToUtf16Objects(benchmark::State& state, Script script) {
  BM_FromUtf8<objectsUtf8ToUtf16>(state, script);
}
void BM_MultiByteToWideChar(benchmark::State& state, Script script) {
  BM_FromUtf8<systemUtf8ToUtf16>(state, script);
}
void BM_Utf16ToUtf8Transcode(benchmark::State& state, Script script) {
  BM_FromUtf16<oursUtf16ToUtf8>(state, script);
}
void BM_Utf16ToUtf8Objects(benchmark::State& state, Script script) {
  BM_FromUtf16<objectsUtf16ToUtf8>(state, script);
}
void BM_WideCharToMultiByte(benchmark::State& state, Script script) {
  BM_FromUtf16<systemUtf16ToUtf8>(state, script);
}

// The least any UTF-8 to UTF-16 conversion of |in| must do: write its
// output, here copied from the system's.
const std::string& utf16Of(const std::string& in) {
  // Keyed by the sample's address, so it relies on the sample function answering the same string
  // for the same script and size, for as long as the program runs.
  static std::map<const std::string*, std::string> outputs;
  std::string& out = outputs[&in];
  if (out.empty()) out = outputOf(in, systemUtf8ToUtf16);
  return out;
}

void BM_MemcpyUtf16Output(benchmark::State& state, Script script) {
  // Converted ahead of the loop, so that just the copying is timed.
  const std::string& done = utf16Of(bench::utf8Sample(script, state.range(0)));
  std::vector<unsigned char> out(done.size());
  for (auto _ : state) {
    std::memcpy(out.data(), done.data(), done.size());
    benchmark::DoNotOptimize(out.data());
    // Together with the escaped pointer this makes the compiler assume the buffer is read, so it
    // cannot drop the copy as a write without effect.
    benchmark::ClobberMemory();
  }
  // Counts the UTF-8 bytes asked for, not those copied, so the rate can be set against that of the
  // transcoder. For ASCII the copy moves two bytes for each one counted.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// Building a string through the public classes, wrapping the bytes
// included, against measuring, allocating and converting with the system.
void BM_Utf16StringFromUtf8(benchmark::State& state, Script script) {
  // The size is fixed here instead of being an argument, so the names of the builders' runs end in
  // the script, without a number.
  const std::string& in = bench::utf8Sample(script, kMB);
  for (auto _ : state) {
    // Borrows the bytes, so |in| has to outlive |source|, which it does as a sample kept outside
    // the loop. Both objects are made and destroyed in each round, so releasing the result is
    // timed, like the peer's delete.
    quon::CUTF8String source(reinterpret_cast<const unsigned char*>(in.data()),
                             static_cast<int>(in.size()), -1, quon::CString::kBorrow);
    quon::CWCharString built(&source);
    benchmark::DoNotOptimize(built.getData());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * in.size());
}

// The caller owns the result and frees it with ::operator delete. The first call, with no buffer,
// measures; the second converts. For empty input both calls answer 0 and the result is just the
// closing zero.
wchar_t* systemUtf16Build(const std::string& in, int* units) {
  int size = static_cast<int>(in.size());
  *units = MultiByteToWideChar(CP_UTF8, 0, in.data(), size, nullptr, 0);
  // One unit more than measured, for the zero: with an explicit input length the system does not
  // add it.
  wchar_t* out = static_cast<wchar_t*>(::operator new((*units + 1) * sizeof(wchar_t)));
  MultiByteToWideChar(CP_UTF8, 0, in.data(), size, out, *units);
  out[*units] = 0;
  return out;
}

void BM_MultiByteToWideCharBuild(benchmark::State& state, Script script) {
  const std::string& in = bench::utf8Sample(script, kMB);
  int units = 0;
  for (auto _ : state) {
    wchar_t* out = systemUtf16Build(in, &units);
    // Lets the pointer escape, so the compiler cannot remove the build and the delete as a pair
    // without effect.
    benchmark::DoNotOptimize(out);
    ::operator delete(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * in.size());
}

void BM_Utf8StringFromUtf16(benchmark::State& state, Script script) {
  const std::wstring& in = bench::utf16Sample(script, kMB);
  for (auto _ : state) {
    // The length is passed in bytes, twice the number of units, although the pointer is to units.
    quon::CWCharString source(in.c_str(), static_cast<int>(in.size() * 2), -1,
                              quon::CString::kBorrow);
    quon::CString built(source, quon::getUTF8Encoding().get());
    benchmark::DoNotOptimize(built.getData());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * in.size() * 2);
}

// The counterpart of systemUtf16Build: measure, allocate one byte more for the zero, convert. The
// caller frees the result with ::operator delete.
char* systemUtf8Build(const std::wstring& in, int* size) {
  int units = static_cast<int>(in.size());
  *size = WideCharToMultiByte(CP_UTF8, 0, in.data(), units, nullptr, 0, nullptr, nullptr);
  char* out = static_cast<char*>(::operator new(*size + 1));
  WideCharToMultiByte(CP_UTF8, 0, in.data(), units, out, *size, nullptr, nullptr);
  out[*size] = 0;
  return out;
}

void BM_WideCharToMultiByteBuild(benchmark::State& state, Script script) {
  const std::wstring& in = bench::utf16Sample(script, kMB);
  int size = 0;
  for (auto _ : state) {
    char* out = systemUtf8Build(in, &size);
    benchmark::DoNotOptimize(out);
    ::operator delete(out);
  }
  // Bytes of UTF-16 read, as in the peer's counterpart above, so the two rates can be compared.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * in.size() * 2);
}

// The outputs of the string builders, as bytes without the zero.
std::string oursUtf16Built(Script script) {
  const std::string& in = bench::utf8Sample(script, kMB);
  quon::CUTF8String source(reinterpret_cast<const unsigned char*>(in.data()),
                           static_cast<int>(in.size()), -1, quon::CString::kBorrow);
  quon::CWCharString built(&source);
  // Copies the bytes out before |built| goes out of scope and its data with it.
  return std::string(static_cast<const char*>(built.getData()), built.getByteSize());
}

std::string systemUtf16Built(Script script) {
  int units = 0;
  wchar_t* out = systemUtf16Build(bench::utf8Sample(script, kMB), &units);
  // |units| does not count the closing zero, so the zero stays out of the comparison. The copy has
  // to be taken before the delete.
  std::string bytes(reinterpret_cast<char*>(out), units * sizeof(wchar_t));
  ::operator delete(out);
  return bytes;
}

std::string oursUtf8Built(Script script) {
  const std::wstring& in = bench::utf16Sample(script, kMB);
  quon::CWCharString source(in.c_str(), static_cast<int>(in.size() * 2), -1,
                            quon::CString::kBorrow);
  quon::CString built(source, quon::getUTF8Encoding().get());
  return std::string(static_cast<const char*>(built.getData()), built.getByteSize());
}

std::string systemUtf8Built(Script script) {
  int size = 0;
  char* out = systemUtf8Build(bench::utf16Sample(script, kMB), &size);
  std::string bytes(out, size);
  ::operator delete(out);
  return bytes;
}

// The last line has no semicolon, so a use is closed like an ordinary statement. The runs are
// named name/script/1048576.
#define QUON_TRANSCODE_BENCHMARKS(name)                           \
  BENCHMARK_CAPTURE(name, ascii, Script::kAscii)->Arg(kMB);       \
  BENCHMARK_CAPTURE(name, cyrillic, Script::kCyrillic)->Arg(kMB); \
  BENCHMARK_CAPTURE(name, cjk, Script::kCjk)->Arg(kMB)

// This script gets the four sizes because the growth check at the end names ascii for this
// direction. The 64 KB run also serves the comparison with the plain copy.
BENCHMARK_CAPTURE(BM_Utf8ToUtf16Transcode, ascii, Script::kAscii)
    ->Arg(kKB)
    ->Arg(64 * kKB)
    ->Arg(kMB)
    ->Arg(16 * kMB);
BENCHMARK_CAPTURE(BM_Utf8ToUtf16Transcode, cyrillic, Script::kCyrillic)->Arg(kMB);
BENCHMARK_CAPTURE(BM_Utf8ToUtf16Transcode, cjk, Script::kCjk)->Arg(kMB);
// Just the size that its one pair uses, 65536.
BENCHMARK_CAPTURE(BM_MemcpyUtf16Output, ascii, Script::kAscii)->Arg(64 * kKB);
QUON_TRANSCODE_BENCHMARKS(BM_Utf8ToUtf16Objects);
QUON_TRANSCODE_BENCHMARKS(BM_MultiByteToWideChar);
BENCHMARK_CAPTURE(BM_Utf16ToUtf8Transcode, ascii, Script::kAscii)->Arg(kMB);
// In this direction cyrillic has the four sizes, matching the other growth check at the end.
BENCHMARK_CAPTURE(BM_Utf16ToUtf8Transcode, cyrillic, Script::kCyrillic)
    ->Arg(kKB)
    ->Arg(64 * kKB)
    ->Arg(kMB)
    ->Arg(16 * kMB);
BENCHMARK_CAPTURE(BM_Utf16ToUtf8Transcode, cjk, Script::kCjk)->Arg(kMB);
QUON_TRANSCODE_BENCHMARKS(BM_Utf16ToUtf8Objects);
QUON_TRANSCODE_BENCHMARKS(BM_WideCharToMultiByte);
// Without an argument, as the builders take their 1 MB sample themselves.
BENCHMARK_CAPTURE(BM_Utf16StringFromUtf8, ascii, Script::kAscii);
BENCHMARK_CAPTURE(BM_Utf16StringFromUtf8, cyrillic, Script::kCyrillic);
BENCHMARK_CAPTURE(BM_Utf16StringFromUtf8, cjk, Script::kCjk);
BENCHMARK_CAPTURE(BM_MultiByteToWideCharBuild, ascii, Script::kAscii);
BENCHMARK_CAPTURE(BM_MultiByteToWideCharBuild, cyrillic, Script::kCyrillic);
BENCHMARK_CAPTURE(BM_MultiByteToWideCharBuild, cjk, Script::kCjk);
BENCHMARK_CAPTURE(BM_Utf8StringFromUtf16, ascii, Script::kAscii);
BENCHMARK_CAPTURE(BM_Utf8StringFromUtf16, cyrillic, Script::kCyrillic);
BENCHMARK_CAPTURE(BM_Utf8StringFromUtf16, cjk, Script::kCjk);
BENCHMARK_CAPTURE(BM_WideCharToMultiByteBuild, ascii, Script::kAscii);
BENCHMARK_CAPTURE(BM_WideCharToMultiByteBuild, cyrillic, Script::kCyrillic);
BENCHMARK_CAPTURE(BM_WideCharToMultiByteBuild, cjk, Script::kCjk);

// One ratio and its output check per pair; |ours| and |peer| are converters
// (or builders) and |script| the sample they get.
#define QUON_FROM_UTF8_PAIR(oursName, peerName, ours, peer, script, goal)                \
  BENCH_RATIO(oursName, peerName, goal);                                                 \
  BENCH_SAME_OUTPUT(                                                                     \
      oursName, peerName, [] { return outputOf(bench::utf8Sample(script, kMB), ours); }, \
      [] { return outputOf(bench::utf8Sample(script, kMB), peer); })
// Differs from the macro above in the sample, whose type then picks the outputOf with three bytes
// per unit. The lambdas capture nothing, so converters and script have to be names known at
// compile time.
#define QUON_FROM_UTF16_PAIR(oursName, peerName, ours, peer, script, goal)                \
  BENCH_RATIO(oursName, peerName, goal);                                                  \
  BENCH_SAME_OUTPUT(                                                                      \
      oursName, peerName, [] { return outputOf(bench::utf16Sample(script, kMB), ours); }, \
      [] { return outputOf(bench::utf16Sample(script, kMB), peer); })
// The builders fetch their own sample and answer the bytes themselves, so they are handed the
// script and need no outputOf.
#define QUON_BUILD_PAIR(oursName, peerName, ours, peer, script, goal) \
  BENCH_RATIO(oursName, peerName, goal);                              \
  BENCH_SAME_OUTPUT(                                                  \
      oursName, peerName, [] { return ours(script); }, [] { return peer(script); })

// The goal is the share of the peer's time that ours may take: 0.3 asks for less than a third of
// the system's on ASCII, where the pairs for the other scripts ask for 1.0.
QUON_FROM_UTF8_PAIR(BM_Utf8ToUtf16Transcode / ascii / 1048576,
                    BM_MultiByteToWideChar / ascii / 1048576, oursUtf8ToUtf16, systemUtf8ToUtf16,
                    Script::kAscii, 0.3);
QUON_FROM_UTF8_PAIR(BM_Utf8ToUtf16Transcode / cyrillic / 1048576,
                    BM_MultiByteToWideChar / cyrillic / 1048576, oursUtf8ToUtf16, systemUtf8ToUtf16,
                    Script::kCyrillic, 1.0);
QUON_FROM_UTF8_PAIR(BM_Utf8ToUtf16Transcode / cjk / 1048576, BM_MultiByteToWideChar / cjk / 1048576,
                    oursUtf8ToUtf16, systemUtf8ToUtf16, Script::kCjk, 1.0);
// The pairs of the encoding objects carry the goal 0, being there for reference. Their outputs are
// checked like the others.
QUON_FROM_UTF8_PAIR(BM_Utf8ToUtf16Objects / ascii / 1048576,
                    BM_MultiByteToWideChar / ascii / 1048576, objectsUtf8ToUtf16, systemUtf8ToUtf16,
                    Script::kAscii, 0);
QUON_FROM_UTF8_PAIR(BM_Utf8ToUtf16Objects / cjk / 1048576, BM_MultiByteToWideChar / cjk / 1048576,
                    objectsUtf8ToUtf16, systemUtf8ToUtf16, Script::kCjk, 0);
QUON_FROM_UTF16_PAIR(BM_Utf16ToUtf8Transcode / ascii / 1048576,
                     BM_WideCharToMultiByte / ascii / 1048576, oursUtf16ToUtf8, systemUtf16ToUtf8,
                     Script::kAscii, 1.0);
// Beyond ASCII this direction asks for more than being level: at most 0.8 of the system's time.
QUON_FROM_UTF16_PAIR(BM_Utf16ToUtf8Transcode / cyrillic / 1048576,
                     BM_WideCharToMultiByte / cyrillic / 1048576, oursUtf16ToUtf8,
                     systemUtf16ToUtf8, Script::kCyrillic, 0.8);
QUON_FROM_UTF16_PAIR(BM_Utf16ToUtf8Transcode / cjk / 1048576,
                     BM_WideCharToMultiByte / cjk / 1048576, oursUtf16ToUtf8, systemUtf16ToUtf8,
                     Script::kCjk, 0.8);
QUON_BUILD_PAIR(BM_Utf16StringFromUtf8 / ascii, BM_MultiByteToWideCharBuild / ascii, oursUtf16Built,
                systemUtf16Built, Script::kAscii, 1.0);
QUON_BUILD_PAIR(BM_Utf16StringFromUtf8 / cyrillic, BM_MultiByteToWideCharBuild / cyrillic,
                oursUtf16Built, systemUtf16Built, Script::kCyrillic, 1.0);
QUON_BUILD_PAIR(BM_Utf16StringFromUtf8 / cjk, BM_MultiByteToWideCharBuild / cjk, oursUtf16Built,
                systemUtf16Built, Script::kCjk, 1.0);
QUON_BUILD_PAIR(BM_Utf8StringFromUtf16 / ascii, BM_WideCharToMultiByteBuild / ascii, oursUtf8Built,
                systemUtf8Built, Script::kAscii, 1.0);
QUON_BUILD_PAIR(BM_Utf8StringFromUtf16 / cyrillic, BM_WideCharToMultiByteBuild / cyrillic,
                oursUtf8Built, systemUtf8Built, Script::kCyrillic, 1.0);
QUON_BUILD_PAIR(BM_Utf8StringFromUtf16 / cjk, BM_WideCharToMultiByteBuild / cjk, oursUtf8Built,
                systemUtf8Built, Script::kCjk, 1.0);

// In cache: within 2x of copying the output.
BENCH_RATIO(BM_Utf8ToUtf16Transcode / ascii / 65536, BM_MemcpyUtf16Output / ascii / 65536, 2.0);
// The copied bytes come from the system's conversion, so this compares our transcoder with the
// system once more, at 64 KB.
BENCH_SAME_OUTPUT(
    BM_Utf8ToUtf16Transcode / ascii / 65536, BM_MemcpyUtf16Output / ascii / 65536,
    [] { return outputOf(bench::utf8Sample(Script::kAscii, 64 * kKB), oursUtf8ToUtf16); },
    [] { return utf16Of(bench::utf8Sample(Script::kAscii, 64 * kKB)); });

// Named without a size, since the check is over the whole series of sizes registered for that
// script.
BENCH_GROWTH(BM_Utf8ToUtf16Transcode / ascii);
BENCH_GROWTH(BM_Utf16ToUtf8Transcode / cyrillic);

}  // namespace
