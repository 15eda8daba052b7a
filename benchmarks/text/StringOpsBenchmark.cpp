// Searches, case-insensitive comparison, lower-casing and replacing in 1 MB
// of UTF-16 text, against the run time's and the system's wide-string
// functions on the same text.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "benchmarks/Ratio.h"
#include "quon/text/String.h"

namespace {

// 512 Ki units of words in mixed case (Latin, Greek, Cyrillic), none of
// which holds the needles below; the needles stand at the very end.
const std::wstring& haystack() {
  static const std::wstring text = [] {
    static const wchar_t* const kWords[] = {
        L"Hello ", L"WORLD ", L"The Quick Brown Fox ", L"\u00C0 la Fa\u00C7ADE ",
        L"\u0391\u03B8\u0397\u039D\u0391 ", L"\u041C\u043E\u0441\u041A\u0412\u0410 ",
        L"jumps over ", L"12345, ",
    };
    std::wstring t;
    const std::size_t units = 512 * 1024;
    for (std::size_t i = 0; t.size() < units - 16; ++i) t += kWords[(i * 7) % 8];
    t.resize(units - 9);
    t += L"#needle!#";
    return t;
  }();
  return text;
}

const wchar_t kNeedle[] = L"needle!#";  // 8 units

quon::String ours() {
  static const quon::String text = quon::String::copyWide(haystack().c_str());
  return text;
}

void BM_FindCodePoint(benchmark::State& state) {
  quon::String text = ours();
  for (auto _ : state) benchmark::DoNotOptimize(text->find(static_cast<unsigned int>('#'), 0));
  state.SetBytesProcessed(state.iterations() * text->getByteSize());
}
BENCHMARK(BM_FindCodePoint);

void BM_Wmemchr(benchmark::State& state) {
  const std::wstring& text = haystack();
  for (auto _ : state) benchmark::DoNotOptimize(std::wmemchr(text.data(), L'#', text.size()));
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_Wmemchr);
BENCH_RATIO(BM_FindCodePoint, BM_Wmemchr, 2.0);

void BM_FindText(benchmark::State& state) {
  quon::String text = ours();
  for (auto _ : state) benchmark::DoNotOptimize(text->find(kNeedle, 0));
  state.SetBytesProcessed(state.iterations() * text->getByteSize());
}
BENCHMARK(BM_FindText);

void BM_WstringFind(benchmark::State& state) {
  const std::wstring& text = haystack();
  for (auto _ : state) benchmark::DoNotOptimize(text.find(kNeedle));
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_WstringFind);
BENCH_RATIO(BM_FindText, BM_WstringFind, 2.0);

void BM_ToLowerCase(benchmark::State& state) {
  quon::String text = ours();
  for (auto _ : state) benchmark::DoNotOptimize(text->toLowerCase());
  state.SetBytesProcessed(state.iterations() * text->getByteSize());
}
BENCHMARK(BM_ToLowerCase);

// The peer gets its own output buffer too, as a new string does.
void BM_CopyCharLowerBuffW(benchmark::State& state) {
  const std::wstring& text = haystack();
  for (auto _ : state) {
    std::wstring lower(text);
    CharLowerBuffW(&lower[0], static_cast<DWORD>(lower.size()));
    benchmark::DoNotOptimize(lower.data());
  }
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_CopyCharLowerBuffW);
BENCH_RATIO(BM_ToLowerCase, BM_CopyCharLowerBuffW, 1.0);

// The run time's _wcsicmp folds ASCII only (C locale), so both sides are
// ASCII here: 512 Ki units against their upper-case form, equal ignoring
// case and compared to the end.
const std::wstring& asciiText() {
  static const std::wstring text = [] {
    std::wstring t;
    for (std::size_t i = 0; t.size() < 512 * 1024; ++i) t += L"The Quick Brown fox JUMPS over ";
    t.resize(512 * 1024);
    return t;
  }();
  return text;
}

const std::wstring& upperAsciiText() {
  static const std::wstring text = [] {
    std::wstring upper(asciiText());
    CharUpperBuffW(&upper[0], static_cast<DWORD>(upper.size()));
    return upper;
  }();
  return text;
}

void BM_CompareIgnoreCase(benchmark::State& state) {
  quon::String text = quon::String::copyWide(asciiText().c_str());
  const wchar_t* other = upperAsciiText().c_str();
  for (auto _ : state) benchmark::DoNotOptimize(text->compareIgnoreCase(other, 0, -1));
  state.SetBytesProcessed(state.iterations() * text->getByteSize());
}
BENCHMARK(BM_CompareIgnoreCase);

void BM_Wcsicmp(benchmark::State& state) {
  const wchar_t* text = asciiText().c_str();
  const wchar_t* other = upperAsciiText().c_str();
  for (auto _ : state) benchmark::DoNotOptimize(_wcsicmp(text, other));
  state.SetBytesProcessed(state.iterations() * asciiText().size() * 2);
}
BENCHMARK(BM_Wcsicmp);
BENCH_RATIO(BM_CompareIgnoreCase, BM_Wcsicmp, 0.0);

void BM_ReplaceAll(benchmark::State& state) {
  quon::String text = ours();
  for (auto _ : state) benchmark::DoNotOptimize(text->replace(L"o", L"0O"));
  state.SetBytesProcessed(state.iterations() * text->getByteSize());
}
BENCHMARK(BM_ReplaceAll);

// Builds the result by appending, which is how a std::wstring replace-all
// is written when it must not turn quadratic.
void BM_WstringReplaceAll(benchmark::State& state) {
  const std::wstring& text = haystack();
  const std::wstring find = L"o";
  const std::wstring replacement = L"0O";
  for (auto _ : state) {
    std::wstring out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(find, from)) != std::wstring::npos;
         from = at + find.size()) {
      out.append(text, from, at - from);
      out += replacement;
    }
    out.append(text, from, std::wstring::npos);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_WstringReplaceAll);
BENCH_RATIO(BM_ReplaceAll, BM_WstringReplaceAll, 0.0);

}  // namespace
