// The formatter, integer conversion and hexadecimal text against the run
// time's, wxWidgets' and the system's functions for the same work.
#include <benchmark/benchmark.h>
#include <windows.h>
#include <wincrypt.h>
#include <wx/string.h>

#include <cstdio>
#include <cwchar>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/WxSetUp.h"
#include "quon/text/String.h"
#include "quon/text/format/CStringFormat.h"
#include "quon/text/format/NumberConversion.h"

namespace {

// The unique-name format: an 8-character prefix, an unsigned value, a
// 4-character suffix.
const wchar_t kPrefix[] = L"~qn12345";
const wchar_t kSuffix[] = L".tmp";
// Seven significant hexadecimal digits, so %08X has to pad: the value prints as 0DEADBEE and the
// whole name is ~qn123450DEADBEE.tmp, 20 characters.
const unsigned kValue = 0x0DEADBEEu;

void BM_FormatUniqueName(benchmark::State& state) {
  const quon::String prefix(kPrefix), suffix(kSuffix), format(L"%s%08X%s");
  for (auto _ : state) {
    // A fresh formatter for every pass, since the arguments are pushed into it, one per
    // placeholder and in the format's order. The three strings are made before the loop, so their
    // construction is not timed.
    quon::CStringFormat name(format);
    name << prefix;
    name.pushInt64(kValue, false);
    name << suffix;
    benchmark::DoNotOptimize(name.getString());
  }
}
BENCHMARK(BM_FormatUniqueName);

void BM_WxStringFormatUniqueName(benchmark::State& state) {
  // Comes before the first wxString and outside the timed loop.
  bench::ensureWxInitialized();
  const wxString prefix(kPrefix), suffix(kSuffix);
  for (auto _ : state) {
    benchmark::DoNotOptimize(wxString::Format(L"%s%08X%s", prefix, kValue, suffix));
  }
}
BENCHMARK(BM_WxStringFormatUniqueName);
BENCH_RATIO(BM_FormatUniqueName, BM_WxStringFormatUniqueName, 0.5);

void BM_SnwprintfUniqueName(benchmark::State& state) {
  wchar_t buffer[64];
  for (auto _ : state) {
    // One stack buffer serves every pass, so this peer makes no string object. Its 64 units hold
    // the 20 characters and the terminator, which _snwprintf leaves out when the text fills the
    // buffer.
    benchmark::DoNotOptimize(::_snwprintf(buffer, 64, L"%ls%08X%ls", kPrefix, kValue, kSuffix));
    // DoNotOptimize above keeps only the returned count; this makes the compiler assume that the
    // buffer is read as well.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SnwprintfUniqueName);
BENCH_RATIO(BM_FormatUniqueName, BM_SnwprintfUniqueName, 3.0);

void BM_Int64ToString(benchmark::State& state) {
  // Beyond the 32-bit range, with a sign: 14 characters. The peer's buffer of 32 would hold even
  // the longest 64-bit value, 20 characters and the terminator.
  long long value = -1234567890123LL;
  for (auto _ : state) benchmark::DoNotOptimize(quon::int64ToString(value));
}
BENCHMARK(BM_Int64ToString);

void BM_SnwprintfInt64(benchmark::State& state) {
  long long value = -1234567890123LL;
  wchar_t buffer[32];
  for (auto _ : state) {
    benchmark::DoNotOptimize(::_snwprintf(buffer, 32, L"%lld", value));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SnwprintfInt64);
BENCH_RATIO(BM_Int64ToString, BM_SnwprintfInt64, 2.0);

void BM_ParseUInt32Whole(benchmark::State& state) {
  // The largest unsigned 32-bit value, so all ten digits are parsed without overflow.
  const quon::String text(L"4294967295");
  for (auto _ : state) benchmark::DoNotOptimize(quon::parseUInt32Whole(text, 10));
}
BENCHMARK(BM_ParseUInt32Whole);

void BM_Wcstoul(benchmark::State& state) {
  const wchar_t* text = L"4294967295";
  for (auto _ : state) {
    wchar_t* end;
    benchmark::DoNotOptimize(std::wcstoul(text, &end, 10));
    benchmark::DoNotOptimize(end);
  }
}
BENCHMARK(BM_Wcstoul);
BENCH_RATIO(BM_ParseUInt32Whole, BM_Wcstoul, 1.0);

void BM_ParseInt32(benchmark::State& state) {
  const quon::String text(L"-123456");
  for (auto _ : state) {
    // The second result is kept alive like the peer's end pointer, so that both sides pay for
    // reporting where the number stopped.
    int consumed;
    benchmark::DoNotOptimize(quon::parseInt32(text, &consumed, 10));
    benchmark::DoNotOptimize(consumed);
  }
}
BENCHMARK(BM_ParseInt32);

void BM_Wcstol(benchmark::State& state) {
  const wchar_t* text = L"-123456";
  for (auto _ : state) {
    wchar_t* end;
    benchmark::DoNotOptimize(std::wcstol(text, &end, 10));
    benchmark::DoNotOptimize(end);
  }
}
BENCHMARK(BM_Wcstol);
BENCH_RATIO(BM_ParseInt32, BM_Wcstol, 1.0);

const std::vector<unsigned char>& kibibyte() {
  static const std::vector<unsigned char> bytes = [] {
    std::vector<unsigned char> b(1024);
    // 37 is odd, so any 256 neighbouring bytes take each value once, and the kibibyte holds each
    // value four times. For i = 7 the sum is 270, stored as 14.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 37 + 11);
    return b;
  }();
  return bytes;
}

void BM_BytesToHex(benchmark::State& state) {
  const std::vector<unsigned char>& bytes = kibibyte();
  for (auto _ : state) {
    benchmark::DoNotOptimize(quon::bytesToHex(bytes.data(), static_cast<int>(bytes.size())));
  }
  // Throughput counts the 1024 bytes of input, not the 2048 digits made from them.
  state.SetBytesProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_BytesToHex);

// The peer gets its own output buffer too, as a new string does.
void BM_CryptBinaryToStringHexRaw(benchmark::State& state) {
  const std::vector<unsigned char>& bytes = kibibyte();
  for (auto _ : state) {
    // Two digits a byte and the terminator: 2049. The call overwrites size with the length it
    // wrote, without the terminator, so size must be set anew for each pass or the next buffer
    // would be one unit short.
    DWORD size = 2 * 1024 + 1;
    wchar_t* text = new wchar_t[size];
    benchmark::DoNotOptimize(::CryptBinaryToStringW(
        bytes.data(), 1024, CRYPT_STRING_HEXRAW | CRYPT_STRING_NOCRLF, text, &size));
    benchmark::ClobberMemory();
    delete[] text;
  }
  state.SetBytesProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_CryptBinaryToStringHexRaw);
BENCH_RATIO(BM_BytesToHex, BM_CryptBinaryToStringHexRaw, 1.0);

// No peer: the system's decoder refused hexadecimal text without separators
// under Wine.
void BM_DecodeHexPairs(benchmark::State& state) {
  const std::vector<unsigned char>& bytes = kibibyte();
  const quon::String hex = quon::bytesToHex(bytes.data(), 1024);
  std::vector<unsigned char> out(1024);
  for (auto _ : state) {
    // Only a pointer is passed for the output, so out must already have room for one byte per
    // pair: 2048 digits fill its 1024 bytes.
    quon::decodeHexPairs(hex, out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_DecodeHexPairs);

}  // namespace
