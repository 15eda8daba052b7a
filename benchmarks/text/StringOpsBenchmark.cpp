// Searches, case-insensitive comparison, lower-casing and replacing in
// UTF-16 text, against the run time's and the system's wide-string
// functions on the same text. Ours run at 1 KB to 16 MB for the growth
// table, the peers at 1 MB, where the ratios are taken.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <cwchar>
#include <map>
#include <string>

#include "benchmarks/Ratio.h"
#include "quon/text/String.h"
#include "quon/win32/internal/WideText.h"

namespace {

using quon::win32::internal::WideText;

constexpr long kKB = 1024;
constexpr long kMB = 1024 * kKB;

// Words in mixed case (Latin, Greek, Cyrillic), none of which holds the
// needles below, filling |bytes| bytes; the needles stand at the very end.
const std::wstring& haystack(long bytes) {
  // The map's nodes stay put when later sizes are added, so a returned reference remains valid for
  // the program's life. ours and the address-keyed cache in oursCompareIgnoreCase depend on that.
  static std::map<long, std::wstring> texts;
  std::wstring& text = texts[bytes];
  if (!text.empty()) return text;
  static const wchar_t* const kWords[] = {
      L"Hello ",
      L"WORLD ",
      L"The Quick Brown Fox ",
      L"\u00C0 la Fa\u00C7ADE ",
      L"\u0391\u03B8\u0397\u039D\u0391 ",
      L"\u041C\u043E\u0441\u041A\u0412\u0410 ",
      L"jumps over ",
      L"12345, ",
  };
  const std::size_t units = static_cast<std::size_t>(bytes) / 2;
  // 7 and 8 share no factor, so the index runs 0, 7, 6, 5, 4, 3, 2, 1 and a round uses each word
  // once. The last word may overshoot; the resize below trims it.
  for (std::size_t i = 0; text.size() < units; ++i) text += kWords[(i * 7) % 8];
  // Makes room for the 9 units of the end mark, so the text comes out at exactly |units|. At 1 KB
  // that is 512 units: the first # lands at index 503 and kNeedle at 504. |bytes| must be at least
  // 18, or the subtraction wraps.
  text.resize(units - 9);
  text += L"#needle!#";
  return text;
}

const wchar_t kNeedle[] = L"needle!#";  // 8 units

const quon::String& ours(long bytes) {
  static std::map<long, quon::String> strings;
  // Looked up before building, so the copy of the haystack is made once per size. The searches
  // below do such a lookup inside the timed loop on both sides, ours here and the peer in
  // haystack.
  auto found = strings.find(bytes);
  if (found != strings.end()) return found->second;
  const std::wstring& text = haystack(bytes);
  return strings
      .emplace(bytes, quon::String::copyWideChars(text.data(), static_cast<int>(text.size())))
      .first->second;
}

void setBytes(benchmark::State& state, long bytes) {
  // long has 32 bits on Windows, so the total is formed in 64: 16 MB times 128 iterations is
  // already 2^31. To be called after the loop, when the iteration count is final.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

// Registers |function| at the four sizes of the growth table.
#define GROWTH_SIZES(function) BENCHMARK(function)->Arg(kKB)->Arg(64 * kKB)->Arg(kMB)->Arg(16 * kMB)

// --- find a code point ------------------------------------------------------

long long oursFindCodePoint(long bytes) { return ours(bytes)->find(unsigned{'#'}, 0).index; }

long long wmemchrFind(long bytes) {
  const std::wstring& text = haystack(bytes);
  // Needs the # at the end of the haystack, as wmemchr answers null without a match. The
  // difference is in units, like the index that find answers: 524279 at 1 MB.
  return std::wmemchr(text.data(), L'#', text.size()) - text.data();
}

void BM_FindCodePoint(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(oursFindCodePoint(state.range(0)));
  setBytes(state, state.range(0));
}
GROWTH_SIZES(BM_FindCodePoint);

void BM_Wmemchr(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wmemchrFind(state.range(0)));
  setBytes(state, state.range(0));
}
// The argument becomes part of the run's name, so this run is BM_Wmemchr/1048576. The pair lines
// spell that number out and must follow kMB if it changes.
BENCHMARK(BM_Wmemchr)->Arg(kMB);
BENCH_RATIO(BM_FindCodePoint / 1048576, BM_Wmemchr / 1048576, 1.0);
BENCH_SAME_OUTPUT(
    BM_FindCodePoint / 1048576, BM_Wmemchr / 1048576, [] { return oursFindCodePoint(kMB); },
    [] { return wmemchrFind(kMB); });
BENCH_GROWTH(BM_FindCodePoint);

// --- find a text ------------------------------------------------------------

long long oursFindText(long bytes) { return ours(bytes)->find(kNeedle, 0).index; }

// Finds the needle at 524280 for 1 MB, one unit behind the first #, since the text ends in
// #needle!#.
long long wstringFind(long bytes) { return static_cast<long long>(haystack(bytes).find(kNeedle)); }

void BM_FindText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(oursFindText(state.range(0)));
  setBytes(state, state.range(0));
}
GROWTH_SIZES(BM_FindText);

void BM_WstringFind(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wstringFind(state.range(0)));
  setBytes(state, state.range(0));
}
BENCHMARK(BM_WstringFind)->Arg(kMB);
BENCH_RATIO(BM_FindText / 1048576, BM_WstringFind / 1048576, 1.0);
BENCH_SAME_OUTPUT(
    BM_FindText / 1048576, BM_WstringFind / 1048576, [] { return oursFindText(kMB); },
    [] { return wstringFind(kMB); });
BENCH_GROWTH(BM_FindText);

// --- lower-casing -----------------------------------------------------------

void BM_ToLowerCase(benchmark::State& state) {
  // Fetched before the loop, so neither building the text nor the map lookup is timed. Allocating
  // and freeing the result string is, as the temporary dies in each round.
  const quon::String& text = ours(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(text->toLowerCase());
  setBytes(state, state.range(0));
}
GROWTH_SIZES(BM_ToLowerCase);

// The peers get their own output buffer too, as a new string does.
std::wstring charLowerBuff(const std::wstring& text) {
  std::wstring lower(text);
  // Works in place and takes its length in units, hence the copy above, which is timed as part of
  // the peer's cost and leaves the shared haystack unchanged for the other benchmarks.
  CharLowerBuffW(&lower[0], static_cast<DWORD>(lower.size()));
  return lower;
}

std::wstring lcMapLower(const std::wstring& text) {
  // LCMapStringW writes to a second buffer, which must have its full size before the call; filling
  // it with zeros is timed as well. Input and output have the same unit count, so the mapping has
  // to be one unit to one.
  std::wstring lower(text.size(), L'\0');
  LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, text.data(), static_cast<int>(text.size()),
               &lower[0], static_cast<int>(lower.size()));
  return lower;
}

void BM_CopyCharLowerBuffW(benchmark::State& state) {
  const std::wstring& text = haystack(state.range(0));
  // The pointer belongs to a temporary that lives to the end of the statement, long enough for
  // DoNotOptimize. Its buffer is freed within the timed round.
  for (auto _ : state) benchmark::DoNotOptimize(charLowerBuff(text).data());
  setBytes(state, state.range(0));
}
BENCHMARK(BM_CopyCharLowerBuffW)->Arg(kMB);

void BM_LCMapStringLowercase(benchmark::State& state) {
  const std::wstring& text = haystack(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(lcMapLower(text).data());
  setBytes(state, state.range(0));
}
BENCHMARK(BM_LCMapStringLowercase)->Arg(kMB);

// Turned into a std::wstring so that the check compares it with the peers' results as the same
// type, length included. This conversion is outside the timed loops.
std::wstring oursLower() { return WideText(ours(kMB)->toLowerCase()).toWString(); }
BENCH_RATIO(BM_ToLowerCase / 1048576, BM_CopyCharLowerBuffW / 1048576, 1.0);
BENCH_SAME_OUTPUT(BM_ToLowerCase / 1048576, BM_CopyCharLowerBuffW / 1048576, oursLower,
                  [] { return charLowerBuff(haystack(kMB)); });
BENCH_RATIO(BM_ToLowerCase / 1048576, BM_LCMapStringLowercase / 1048576, 1.0);
BENCH_SAME_OUTPUT(BM_ToLowerCase / 1048576, BM_LCMapStringLowercase / 1048576, oursLower,
                  [] { return lcMapLower(haystack(kMB)); });
BENCH_GROWTH(BM_ToLowerCase);

// --- comparison ignoring case -----------------------------------------------

// The run time's _wcsicmp folds ASCII only (C locale), so against it both
// sides are ASCII: 512 Ki units against their upper-case form, equal
// ignoring case and compared to the end. CompareStringOrdinal folds the
// whole text, so it also gets the mixed haystack.
const std::wstring& asciiText() {
  static const std::wstring text = [] {
    std::wstring t;
    while (t.size() < 512 * 1024) t += L"The Quick Brown fox JUMPS over ";
    // The phrase has 31 units, so 16913 copies make 524303, of which the last 15 are cut. The text
    // is then 1 MB, the size of the mixed haystack.
    t.resize(512 * 1024);
    return t;
  }();
  return text;
}

std::wstring upper(const std::wstring& text) {
  std::wstring result(text);
  // Upper-cases unit for unit in place, so the result keeps the length of |text|. The comparisons
  // need that, since texts of different length could not be equal ignoring case.
  CharUpperBuffW(&result[0], static_cast<DWORD>(result.size()));
  return result;
}

const std::wstring& upperAsciiText() {
  static const std::wstring text = upper(asciiText());
  return text;
}

const std::wstring& upperHaystack() {
  static const std::wstring text = upper(haystack(kMB));
  return text;
}

// The comparison functions promise a sign, not a particular value, so results are brought to -1, 0
// or 1 before they are compared: 32 gives 1 - 0 = 1, and -5 gives 0 - 1 = -1.
int sign(int value) { return (value > 0) - (value < 0); }

int oursCompareIgnoreCase(const std::wstring& text, const std::wstring& other) {
  // Keyed by the address of |text|, not its content. Callers must pass strings that live and stay
  // unchanged to the end of the program, as asciiText and haystack answer; a later string at the
  // same address would get the earlier one's copy.
  static std::map<const std::wstring*, quon::String> strings;
  auto found = strings.find(&text);
  if (found == strings.end())
    found =
        strings
            .emplace(&text, quon::String::copyWideChars(text.data(), static_cast<int>(text.size())))
            .first;
  return sign(found->second->compareIgnoreCase(other.c_str(), 0, -1));
}

int wcsicmp(const std::wstring& text, const std::wstring& other) {
  return sign(_wcsicmp(text.c_str(), other.c_str()));
}

int compareOrdinal(const std::wstring& text, const std::wstring& other) {
  // The system answers 1, 2 or 3 for less, equal and greater, so taking off CSTR_EQUAL, which is
  // 2, gives the -1, 0 or 1 of sign. A failed call answers 0 and comes out as -2, which sign
  // cannot give, so the check would show it.
  return CompareStringOrdinal(text.data(), static_cast<int>(text.size()), other.data(),
                              static_cast<int>(other.size()), TRUE) -
         CSTR_EQUAL;
}

void BM_CompareIgnoreCase(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(oursCompareIgnoreCase(asciiText(), upperAsciiText()));
  // Counts the bytes of one of the two texts, 524288 units times 2. The three ASCII benchmarks
  // count alike, so their rates can be set side by side.
  setBytes(state, asciiText().size() * 2);
}
BENCHMARK(BM_CompareIgnoreCase);

void BM_Wcsicmp(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wcsicmp(asciiText(), upperAsciiText()));
  setBytes(state, asciiText().size() * 2);
}
BENCHMARK(BM_Wcsicmp);

void BM_CompareStringOrdinal(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(compareOrdinal(asciiText(), upperAsciiText()));
  setBytes(state, asciiText().size() * 2);
}
BENCHMARK(BM_CompareStringOrdinal);

void BM_CompareIgnoreCaseMixed(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(oursCompareIgnoreCase(haystack(kMB), upperHaystack()));
  // The haystack is exactly kMB bytes long, so this rate is on the same footing as that of the
  // ASCII pair.
  setBytes(state, kMB);
}
BENCHMARK(BM_CompareIgnoreCaseMixed);

void BM_CompareStringOrdinalMixed(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(compareOrdinal(haystack(kMB), upperHaystack()));
  setBytes(state, kMB);
}
BENCHMARK(BM_CompareStringOrdinalMixed);

BENCH_RATIO(BM_CompareIgnoreCase, BM_Wcsicmp, 1.0);
// The texts differ in case alone, so both sides should answer 0. That also shows that neither
// stopped early at a difference.
BENCH_SAME_OUTPUT(
    BM_CompareIgnoreCase, BM_Wcsicmp,
    [] { return oursCompareIgnoreCase(asciiText(), upperAsciiText()); },
    [] { return wcsicmp(asciiText(), upperAsciiText()); });
BENCH_RATIO(BM_CompareIgnoreCase, BM_CompareStringOrdinal, 1.0);
BENCH_SAME_OUTPUT(
    BM_CompareIgnoreCase, BM_CompareStringOrdinal,
    [] { return oursCompareIgnoreCase(asciiText(), upperAsciiText()); },
    [] { return compareOrdinal(asciiText(), upperAsciiText()); });
BENCH_RATIO(BM_CompareIgnoreCaseMixed, BM_CompareStringOrdinalMixed, 1.0);
BENCH_SAME_OUTPUT(
    BM_CompareIgnoreCaseMixed, BM_CompareStringOrdinalMixed,
    [] { return oursCompareIgnoreCase(haystack(kMB), upperHaystack()); },
    [] { return compareOrdinal(haystack(kMB), upperHaystack()); });

// --- replace-all ------------------------------------------------------------

const wchar_t kFind[] = L"o";
// One unit longer than kFind, so the result has to grow, and without a small o, so replacing
// creates no new match. A round of the haystack's words holds four Latin o's in 75 units; the
// Cyrillic one looks alike but does not match.
const wchar_t kReplacement[] = L"0O";

void BM_ReplaceAll(benchmark::State& state) {
  const quon::String& text = ours(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(text->replace(kFind, kReplacement));
  setBytes(state, state.range(0));
}
GROWTH_SIZES(BM_ReplaceAll);

// The quickest plain std::wstring replace-all: count the matches, reserve
// the result once, then append the pieces.
std::wstring wstringReplaceAll(const std::wstring& text) {
  // Must not be empty: the search would then find a match without moving on, and the loops below
  // would not end.
  const std::wstring find = kFind;
  const std::wstring replacement = kReplacement;
  std::size_t matches = 0;
  // Continues behind the match, so matches do not overlap. The second loop steps the same way and
  // therefore meets the same matches that were counted here.
  for (std::size_t at = text.find(find); at != std::wstring::npos;
       at = text.find(find, at + find.size())) {
    ++matches;
  }
  std::wstring out;
  // Here each match adds 2 - 1 = 1 unit. With a shorter replacement the unsigned difference would
  // wrap, but the sum would wrap back to the right size.
  out.reserve(text.size() + matches * (replacement.size() - find.size()));
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(find, from)) != std::wstring::npos;
       from = at + find.size()) {
    // For "Hello " the match is at 4: "Hell" is appended, then "0O", and |from| becomes 5.
    out.append(text, from, at - from);
    out += replacement;
  }
  // The rest behind the last match, or the whole text when there was none. |from| may equal the
  // size, which append accepts as an empty piece.
  out.append(text, from, std::wstring::npos);
  return out;
}

void BM_WstringReplaceAll(benchmark::State& state) {
  const std::wstring& text = haystack(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(wstringReplaceAll(text).data());
  setBytes(state, state.range(0));
}
BENCHMARK(BM_WstringReplaceAll)->Arg(kMB);
BENCH_RATIO(BM_ReplaceAll / 1048576, BM_WstringReplaceAll / 1048576, 1.0);
BENCH_SAME_OUTPUT(
    BM_ReplaceAll / 1048576, BM_WstringReplaceAll / 1048576,
    [] { return WideText(ours(kMB)->replace(kFind, kReplacement)).toWString(); },
    [] { return wstringReplaceAll(haystack(kMB)); });
BENCH_GROWTH(BM_ReplaceAll);

// --- list search -------------------------------------------------------------

// Counts of a list of four texts, two of which occur in every few words.
void BM_CountAnyOf(benchmark::State& state) {
  const quon::String& text = ours(state.range(0));
  // A round of the haystack's words holds one Fox and one over. #needle stands once at the very
  // end and qz nowhere, so the search has to run through the whole text.
  const wchar_t* const texts[] = {L"qz", L"Fox", L"over", L"#needle"};
  // Made before the loop, so setting up the list is not part of the time.
  quon::IString::WList list(texts);
  for (auto _ : state) benchmark::DoNotOptimize(text->countAnyOf(list));
  setBytes(state, state.range(0));
}
GROWTH_SIZES(BM_CountAnyOf);
BENCH_GROWTH(BM_CountAnyOf);

}  // namespace
