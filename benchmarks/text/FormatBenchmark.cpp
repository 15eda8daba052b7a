// The formatter, integer conversion and hexadecimal text against the run
// time's, wxWidgets' and the system's functions for the same work.
#include <windows.h>
#include <benchmark/benchmark.h>
#include <wincrypt.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/SameTexts.h"
#include "benchmarks/text/WxSetUp.h"
#include "quon/text/String.h"
#include "quon/text/format/CStringFormat.h"
#include "quon/text/format/NumberConversion.h"
#include "quon/win32/internal/WideText.h"

namespace {

using bench::Texts;
using quon::win32::internal::WideText;

// The unique-name format: an 8-character prefix, an unsigned value, a
// 4-character suffix.
const wchar_t kFormat[] = L"%s%08X%s";
// The unique-name format: an 8-character prefix, an unsigned value, a
// 4-character suffix.
const wchar_t kPrefix[] = L"~qn12345";
const wchar_t kSuffix[] = L".tmp";
// Seven significant hexadecimal digits, so %08X has to pad: the value prints as 0DEADBEE and the
// whole name is ~qn123450DEADBEE.tmp, 20 characters.
const unsigned kValue = 0x0DEADBEEu;

quon::String oursUniqueName(const quon::String& format, const quon::String& prefix,
                            const quon::String& suffix) {
  quon::CStringFormat name(format);
  name << prefix;
  name.pushInt64(kValue, false);
  name << suffix;
  return name.getString();
}

Texts oursUniqueNameText() {
  return {WideText(oursUniqueName(kFormat, kPrefix, kSuffix)).toWString()};
}

void BM_FormatUniqueName(benchmark::State& state) {
  const quon::String prefix(kPrefix), suffix(kSuffix), format(kFormat);
  for (auto _ : state) benchmark::DoNotOptimize(oursUniqueName(format, prefix, suffix));
}
BENCHMARK(BM_FormatUniqueName);

wxString wxUniqueName(const wxString& prefix, const wxString& suffix) {
  return wxString::Format(kFormat, prefix, kValue, suffix);
}

void BM_WxStringFormatUniqueName(benchmark::State& state) {
  bench::ensureWxInitialized();
  const wxString prefix(kPrefix), suffix(kSuffix);
  for (auto _ : state) benchmark::DoNotOptimize(wxUniqueName(prefix, suffix));
}
BENCHMARK(BM_WxStringFormatUniqueName);
BENCH_RATIO(BM_FormatUniqueName, BM_WxStringFormatUniqueName, 0.5);
BENCH_SAME_TEXTS(BM_FormatUniqueName, BM_WxStringFormatUniqueName, oursUniqueNameText, [] {
  bench::ensureWxInitialized();
  return Texts{wxUniqueName(kPrefix, kSuffix).ToStdWstring()};
});

// The units written to |buffer| (64 units).
int printfUniqueName(wchar_t* buffer) {
  return ::_snwprintf(buffer, 64, L"%ls%08X%ls", kPrefix, kValue, kSuffix);
}

void BM_SnwprintfUniqueName(benchmark::State& state) {
  wchar_t buffer[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(printfUniqueName(buffer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SnwprintfUniqueName);
BENCH_RATIO(BM_FormatUniqueName, BM_SnwprintfUniqueName, 2.5);
BENCH_SAME_TEXTS(BM_FormatUniqueName, BM_SnwprintfUniqueName, oursUniqueNameText, [] {
  wchar_t buffer[64];
  return Texts{std::wstring(buffer, std::max(printfUniqueName(buffer), 0))};
});

const long long kInt64 = -1234567890123LL;

// The units written to |buffer| (32 units).
int printfInt64(long long value, wchar_t* buffer) {
  return ::_snwprintf(buffer, 32, L"%lld", value);
}

void BM_Int64ToString(benchmark::State& state) {
  long long value = kInt64;
  for (auto _ : state) benchmark::DoNotOptimize(quon::int64ToString(value));
}
BENCHMARK(BM_Int64ToString);

void BM_SnwprintfInt64(benchmark::State& state) {
  long long value = kInt64;
  wchar_t buffer[32];
  for (auto _ : state) {
    benchmark::DoNotOptimize(printfInt64(value, buffer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SnwprintfInt64);
BENCH_RATIO(BM_Int64ToString, BM_SnwprintfInt64, 2.0);
BENCH_SAME_TEXTS(
    BM_Int64ToString, BM_SnwprintfInt64,
    [] { return Texts{WideText(quon::int64ToString(kInt64)).toWString()}; },
    [] {
      wchar_t buffer[32];
      return Texts{std::wstring(buffer, std::max(printfInt64(kInt64, buffer), 0))};
    });

// A parse's value and the units it read.
struct Parsed {
  long long value;
  long long consumed;
};

Texts textsOf(const Parsed& parsed) {
  return {L"value " + std::to_wstring(parsed.value),
          L"consumed " + std::to_wstring(parsed.consumed)};
}

// |parse|(text, &end) of the run time's strtol family, with what it read.
template <class Parse>
Parsed parsedBy(Parse parse, const wchar_t* text) {
  wchar_t* end;
  const long long value = parse(text, &end);
  return {value, end - text};
}

Parsed wcstoulParse(const wchar_t* text) {
  return parsedBy([](const wchar_t* t, wchar_t** end) { return std::wcstoul(t, end, 10); }, text);
}

Parsed wcstolParse(const wchar_t* text) {
  return parsedBy([](const wchar_t* t, wchar_t** end) { return std::wcstol(t, end, 10); }, text);
}

const wchar_t kUInt32Text[] = L"4294967295";

void BM_ParseUInt32Whole(benchmark::State& state) {
  const quon::String text(kUInt32Text);
  for (auto _ : state) benchmark::DoNotOptimize(quon::parseUInt32Whole(text, 10));
}
BENCHMARK(BM_ParseUInt32Whole);

void BM_Wcstoul(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wcstoulParse(kUInt32Text));
}
BENCHMARK(BM_Wcstoul);
BENCH_RATIO(BM_ParseUInt32Whole, BM_Wcstoul, 1.0);
// A whole parse reads the whole text or raises.
BENCH_SAME_TEXTS(
    BM_ParseUInt32Whole, BM_Wcstoul,
    [] {
      return textsOf({quon::parseUInt32Whole(kUInt32Text, 10),
                      static_cast<long long>(std::wcslen(kUInt32Text))});
    },
    [] { return textsOf(wcstoulParse(kUInt32Text)); });

const wchar_t kInt32Text[] = L"-123456";

Parsed oursParseInt32(const quon::String& text) {
  int consumed;
  const std::int32_t value = quon::parseInt32(text, &consumed, 10);
  return {value, consumed};
}

void BM_ParseInt32(benchmark::State& state) {
  const quon::String text(kInt32Text);
  for (auto _ : state) benchmark::DoNotOptimize(oursParseInt32(text));
}
BENCHMARK(BM_ParseInt32);

void BM_Wcstol(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wcstolParse(kInt32Text));
}
BENCHMARK(BM_Wcstol);
BENCH_RATIO(BM_ParseInt32, BM_Wcstol, 1.0);
BENCH_SAME_TEXTS(
    BM_ParseInt32, BM_Wcstol, [] { return textsOf(oursParseInt32(kInt32Text)); },
    [] { return textsOf(wcstolParse(kInt32Text)); });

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

quon::String oursHex(const std::vector<unsigned char>& bytes) {
  return quon::bytesToHex(bytes.data(), static_cast<int>(bytes.size()));
}

void BM_BytesToHex(benchmark::State& state) {
  const std::vector<unsigned char>& bytes = kibibyte();
  for (auto _ : state) benchmark::DoNotOptimize(oursHex(bytes));
  state.SetBytesProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_BytesToHex);

// The peer gets its own output buffer too, as a new string does; |units|
// is the length of its text.
std::unique_ptr<wchar_t[]> systemHex(const std::vector<unsigned char>& bytes, DWORD* units) {
  *units = 2 * 1024 + 1;
  std::unique_ptr<wchar_t[]> text(new wchar_t[*units]);
  if (!::CryptBinaryToStringW(bytes.data(), 1024, CRYPT_STRING_HEXRAW | CRYPT_STRING_NOCRLF,
                              text.get(), units))
    *units = 0;
  return text;
}

void BM_CryptBinaryToStringHexRaw(benchmark::State& state) {
  const std::vector<unsigned char>& bytes = kibibyte();
  for (auto _ : state) {
    DWORD units;
    std::unique_ptr<wchar_t[]> text = systemHex(bytes, &units);
    benchmark::DoNotOptimize(text.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_CryptBinaryToStringHexRaw);
BENCH_RATIO(BM_BytesToHex, BM_CryptBinaryToStringHexRaw, 1.0);
BENCH_SAME_TEXTS(
    BM_BytesToHex, BM_CryptBinaryToStringHexRaw,
    [] { return Texts{WideText(oursHex(kibibyte())).toWString()}; },
    [] {
      DWORD units;
      std::unique_ptr<wchar_t[]> text = systemHex(kibibyte(), &units);
      return Texts{std::wstring(text.get(), units)};
    });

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
