// The value list, the array object and error texts against their standard
// and system peers: lookups and inserts of names, appends, the heap sort and
// the narrow text of what().
#include <windows.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/core/Cast.h"
#include "quon/core/IComparable.h"
#include "quon/core/P.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/errors/CError.h"
#include "quon/core/values/CInt.h"
#include "quon/core/values/CValueList.h"
#include "quon/text/String.h"
#include "quon/win32/internal/WideText.h"

namespace {

using quon::CArray;
using quon::CValueList;
using quon::IBase;
using quon::KeyCase;
using quon::P;
using quon::String;
using quon::win32::internal::WideText;

constexpr int kNames = 1000;

// 1,000 distinct names of 8 to 24 characters in mixed case; the same every
// run.
const std::vector<std::wstring>& names() {
  // Built on the first call and kept for the rest of the run, so the reference handed out stays
  // valid and callers may hold on to it.
  static const std::vector<std::wstring> all = [] {
    std::vector<std::wstring> result;
    unsigned seed = 12345;
    for (int i = 0; i < kNames; ++i) {
      // The index between "N" and "_" makes a name unique whatever letters follow, also once case
      // is ignored: "N1_" and "N11_" already differ there. Lists and maps that ignore case thus
      // hold as many entries as the others.
      std::wstring name = L"N" + std::to_wstring(i) + L"_";
      // Lengths cycle with the index: 8 for i = 0, 24 for i = 16, 8 again for i = 17. The longest
      // prefix, "N999_", has five characters, so at least three generated letters follow.
      std::size_t length = 8 + static_cast<std::size_t>(i % 17);
      while (name.size() < length) {
        // Unsigned arithmetic wraps by definition, which keeps the sequence the same in each run.
        // The letter comes from bit 16 upwards and its case from bit 8: the first step gives
        // 3554416254, whose upper half 54236 is a multiple of 26, and bit 8 is clear, so the first
        // name begins "N0_a".
        seed = seed * 1103515245u + 12345u;
        wchar_t letter = static_cast<wchar_t>(L'a' + (seed >> 16) % 26);
        name += (seed >> 8) & 1 ? static_cast<wchar_t>(std::towupper(letter)) : letter;
      }
      result.push_back(name);
    }
    return result;
  }();
  return all;
}

// How a name is spelt: as stored, or with the case of every letter turned.
enum class Spelling { kAsStored, kCaseFlipped };

std::vector<String> nameStrings(Spelling spelling) {
  std::vector<String> result;
  // Taken by value because the flip below edits the name; the shared list from names() must keep
  // its spelling.
  for (std::wstring name : names()) {
    if (spelling == Spelling::kCaseFlipped) {
      // Digits and the underscore come through unchanged, as towupper leaves them alone: "N0_a"
      // becomes "n0_A". The leading "N" ensures that no flipped name equals its stored form.
      for (wchar_t& c : name) c = std::iswupper(c) ? std::towlower(c) : std::towupper(c);
    }
    result.push_back(String::copyWideChars(name.data(), static_cast<int>(name.size())));
  }
  return result;
}

P<IBase> box() {
  // One object serves as the value everywhere, so a lookup can be judged by comparing pointers.
  // The static reference also keeps it alive when callers hold just a bare pointer to it.
  static const P<IBase> value = quon::CInt::create(1);
  return value;
}

using NameMap = std::unordered_map<std::wstring, P<IBase>>;

// Every name of |keys| set to the box, in a new list or map.
P<CValueList> listOf(KeyCase keys, const std::vector<String>& names) {
  P<CValueList> list = CValueList::create(keys);
  for (const String& name : names) list->set(name, box().get());
  return list;
}

NameMap mapOf(const std::vector<std::wstring>& keys) {
  NameMap map;
  // emplace leaves an entry alone when its key is already present; with distinct names each call
  // adds one. box() is called once per name here and in listOf, so both sides of the insert pair
  // bear that cost.
  for (const std::wstring& name : keys) map.emplace(name, box());
  return map;
}

// The lookups answer how many of their queries found the box.
int listHits(const CValueList& list, const std::vector<String>& queries) {
  // The P that box() returns is gone after this statement; the pointer stays good because of the
  // static inside box().
  const IBase* value = box().get();
  int hits = 0;
  // The comparison adds 1 or 0, so a lookup counts when it yields the very object that was stored,
  // not merely some value.
  for (const String& query : queries) hits += list.get(query).get() == value;
  return hits;
}

bool findsBox(const NameMap& map, const std::wstring& key, const IBase* value) {
  auto found = map.find(key);
  // The test against end() has to come first, since the iterator of a failed find must not be
  // dereferenced.
  return found != map.end() && found->second.get() == value;
}

int mapHits(const NameMap& map, const std::vector<std::wstring>& queries) {
  const IBase* value = box().get();
  int hits = 0;
  for (const std::wstring& query : queries) hits += findsBox(map, query, value);
  return hits;
}

std::wstring lowered(const std::wstring& text) {
  std::wstring result;
  // Reserving the full length up front means at most one allocation per query, so the peer is not
  // charged for a string that grows.
  result.reserve(text.size());
  for (wchar_t c : text) result += static_cast<wchar_t>(std::towlower(c));
  return result;
}

// Each query is lower-cased before it is looked up, as the list lowers its keys.
int loweredMapHits(const NameMap& map, const std::vector<std::wstring>& queries) {
  const IBase* value = box().get();
  int hits = 0;
  // Lowering happens inside the loop on purpose: it is part of the work being timed, and doing it
  // beforehand would leave the peer with a plain find.
  for (const std::wstring& query : queries) hits += findsBox(map, lowered(query), value);
  return hits;
}

// Lowered in place in a copy, not through lowered(), as the map was always
// built: the peer's time moves by a tenth with where its keys lie.
NameMap loweredMap() {
  NameMap map;
  for (std::wstring name : names()) {
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    map.emplace(name, box());
  }
  return map;
}

std::vector<std::wstring> flippedQueries() {
  std::vector<std::wstring> queries;
  // The flipped spelling comes from nameStrings, as on the list's side, so both sides are asked
  // for the same texts. Converting them here keeps that cost out of the timed loop.
  for (const String& query : nameStrings(Spelling::kCaseFlipped))
    queries.push_back(WideText(query).toWString());
  return queries;
}

void valueListGets(benchmark::State& state, KeyCase keys, Spelling queries) {
  // The list and the queries are made before the loop over state, where timing begins, so lookups
  // alone are measured.
  P<CValueList> list = listOf(keys, nameStrings(Spelling::kAsStored));
  std::vector<String> spelt = nameStrings(queries);
  for (auto _ : state) benchmark::DoNotOptimize(listHits(*list, spelt));
}

void BM_ValueListGetCaseSensitive(benchmark::State& state) {
  valueListGets(state, KeyCase::kSensitive, Spelling::kAsStored);
}
BENCHMARK(BM_ValueListGetCaseSensitive);

void BM_UnorderedMapFind(benchmark::State& state) {
  NameMap map = mapOf(names());
  std::vector<std::wstring> queries = names();
  for (auto _ : state) benchmark::DoNotOptimize(mapHits(map, queries));
}
BENCHMARK(BM_UnorderedMapFind);
BENCH_RATIO(BM_ValueListGetCaseSensitive, BM_UnorderedMapFind, 1.0);
// The two names differ before any '/', so checkPairs would refuse to time this pair without a
// check. It compares hit counts: 1,000 on each side when each query finds the box.
BENCH_SAME_OUTPUT(
    BM_ValueListGetCaseSensitive, BM_UnorderedMapFind,
    [] {
      // The temporary list lives until the whole expression ends, so it outlasts the call to
      // listHits that reads it.
      return listHits(*listOf(KeyCase::kSensitive, nameStrings(Spelling::kAsStored)),
                      nameStrings(Spelling::kAsStored));
    },
    [] { return mapHits(mapOf(names()), names()); });

// No peer: the hash that the list computes on every lookup, as its contract
// says, over the same queries; the share of the lookup that is set.
void BM_ValueListQueryHashes(benchmark::State& state) {
  const std::vector<String> queries = nameStrings(Spelling::kAsStored);
  for (auto _ : state) {
    std::uint32_t sum = 0;
    // Summing as unsigned lets the total wrap; a signed sum could overflow, which is undefined.
    for (const String& query : queries) sum += static_cast<std::uint32_t>(query->hashCode());
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ValueListQueryHashes);

void BM_ValueListGetIgnoringCase(benchmark::State& state) {
  valueListGets(state, KeyCase::kIgnored, Spelling::kCaseFlipped);
}
BENCHMARK(BM_ValueListGetIgnoringCase);

void BM_UnorderedMapFindLowered(benchmark::State& state) {
  NameMap map = loweredMap();
  std::vector<std::wstring> queries = flippedQueries();
  for (auto _ : state) benchmark::DoNotOptimize(loweredMapHits(map, queries));
}
BENCHMARK(BM_UnorderedMapFindLowered);
BENCH_RATIO(BM_ValueListGetIgnoringCase, BM_UnorderedMapFindLowered, 1.0);
BENCH_SAME_OUTPUT(
    BM_ValueListGetIgnoringCase, BM_UnorderedMapFindLowered,
    [] {
      return listHits(*listOf(KeyCase::kIgnored, nameStrings(Spelling::kAsStored)),
                      nameStrings(Spelling::kCaseFlipped));
    },
    [] { return loweredMapHits(loweredMap(), flippedQueries()); });

void BM_ValueListSetNewNames(benchmark::State& state) {
  std::vector<String> keys = nameStrings(Spelling::kAsStored);
  // The list is a temporary of this statement, so letting go of it is timed along with the
  // inserts, just as the peer's map is destroyed within its own iteration.
  for (auto _ : state) benchmark::DoNotOptimize(listOf(KeyCase::kSensitive, keys).get());
}
BENCHMARK(BM_ValueListSetNewNames);

void BM_UnorderedMapEmplace(benchmark::State& state) {
  const std::vector<std::wstring>& keys = names();
  for (auto _ : state) benchmark::DoNotOptimize(mapOf(keys).size());
}
BENCHMARK(BM_UnorderedMapEmplace);
// The check for this pair is registered further down, after the helpers it needs. The order does
// not matter: pairs are matched by name once runAll starts.
BENCH_RATIO(BM_ValueListSetNewNames, BM_UnorderedMapEmplace, 1.0);

// Names and values, sorted by name: the list and the map keep different
// orders.
using Entries = std::vector<std::pair<std::wstring, const IBase*>>;

Entries entriesOf(const CValueList& list) {
  Entries entries;
  P<quon::IConstEnum> walk = list.getNames();
  while (walk->hasMore()) {
    // Each name is looked up again in the list, so the comparison covers the stored object as well
    // as the set of names.
    String name(quon::nextAsString(*walk));
    entries.emplace_back(WideText(name).toWString(), list.get(name).get());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

Entries entriesOf(const NameMap& map) {
  Entries entries;
  for (const auto& [name, value] : map) entries.emplace_back(name, value.get());
  std::sort(entries.begin(), entries.end());
  return entries;
}

BENCH_SAME_OUTPUT(
    BM_ValueListSetNewNames, BM_UnorderedMapEmplace,
    [] { return entriesOf(*listOf(KeyCase::kSensitive, nameStrings(Spelling::kAsStored))); },
    [] { return entriesOf(mapOf(names())); });

// |n| times the box, appended one by one.
P<CArray> arrayOf(int n, IBase* element) {
  P<CArray> array = CArray::create();
  for (int i = 0; i < n; ++i) array->add(element);
  return array;
}

std::vector<P<IBase>> vectorOf(int n, const P<IBase>& element) {
  std::vector<P<IBase>> vector;
  // No reserve, so the vector's reallocations are part of the figure; adding one would change what
  // the pair compares.
  for (int i = 0; i < n; ++i) vector.push_back(element);
  return vector;
}

void BM_ArrayAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  P<IBase> element = box();
  for (auto _ : state) benchmark::DoNotOptimize(arrayOf(n, element.get()).get());
}
// Each Arg becomes part of the name, as in BM_ArrayAdd/10. The ratios below refer to those names,
// so a size dropped here or from the peer leaves a ratio that --checks_only reports.
BENCHMARK(BM_ArrayAdd)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

void BM_VectorPushBack(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  P<IBase> element = box();
  for (auto _ : state) benchmark::DoNotOptimize(vectorOf(n, element).data());
}
BENCHMARK(BM_VectorPushBack)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

std::vector<IBase*> elementsOf(const CArray& array) {
  std::vector<IBase*> elements;
  // Borrowed pointers: they are good for as long as something else holds the elements.
  for (int i = 0; i < array.getCount(); ++i) elements.push_back(array.get(i));
  return elements;
}

std::vector<IBase*> elementsOf(const std::vector<P<IBase>>& vector) {
  std::vector<IBase*> elements;
  for (const P<IBase>& element : vector) elements.push_back(element.get());
  return elements;
}

// The ratio of the pair at |n| elements and its check.
#define QUON_APPEND_PAIR(n, goal)                                                                  \
  BENCH_RATIO(BM_ArrayAdd / n, BM_VectorPushBack / n, goal);                                       \
  BENCH_SAME_OUTPUT(                                                                               \
      BM_ArrayAdd / n, BM_VectorPushBack / n, [] { return elementsOf(*arrayOf(n, box().get())); }, \
      [] { return elementsOf(vectorOf(n, box())); })

// The macro replaces n by the literal before the names are spelled and the lambdas compiled, so
// the lambdas need no capture. The name comes out as "BM_ArrayAdd / 10", and registration strips
// the blanks.
QUON_APPEND_PAIR(10, 1.0);
QUON_APPEND_PAIR(100, 1.0);
// Linear growth, as the library fixes it: no goal.
QUON_APPEND_PAIR(1000, 0);
// With a goal of 0 the ratio is still printed, with "-" in the goal column.
QUON_APPEND_PAIR(10000, 0);

constexpr int kSorted = 10000;

// 10,000 strings in a fixed shuffled order.
std::vector<P<IBase>> unsortedStrings() {
  std::vector<P<IBase>> result;
  unsigned seed = 777;
  for (int i = 0; i < kSorted; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Numbers run from 0 to 99999 without padding; the first draw gives "s75257". Draws may
    // repeat.
    std::wstring text = L"s" + std::to_wstring((seed >> 8) % 100000);
    result.push_back(String::copyWideChars(text.data(), static_cast<int>(text.size())).getString());
  }
  return result;
}

void refill(CArray* array, const std::vector<P<IBase>>& source) {
  // Clearing and adding anew restores the shuffled order; otherwise each iteration after the first
  // would sort an already sorted array.
  array->clear();
  for (const P<IBase>& element : source) array->add(element.get());
}

void sortArray(CArray* array) { array->sort(quon::SortOrder::kAscending); }

void heapSort(std::vector<P<IBase>>* vector) {
  auto less = [](const P<IBase>& a, const P<IBase>& b) {
    // The reference form of dynamic_cast throws std::bad_cast for an element that is not
    // comparable. The cast runs twice less than once per side: just the left element is cast, on
    // each comparison, and counts towards the peer's time.
    return dynamic_cast<quon::IComparable&>(*a).compareTo(b.get()) < 0;
  };
  std::make_heap(vector->begin(), vector->end(), less);
  // sort_heap requires the heap that make_heap has just built, with the same ordering; it leaves
  // the vector ascending.
  std::sort_heap(vector->begin(), vector->end(), less);
}

void BM_ArraySortAscending(benchmark::State& state) {
  std::vector<P<IBase>> source = unsortedStrings();
  P<CArray> array = CArray::create();
  for (auto _ : state) {
    // Refilling is kept off the clock, so the figure covers the sort alone.
    state.PauseTiming();
    refill(array.get(), source);
    state.ResumeTiming();
    sortArray(array.get());
  }
}
BENCHMARK(BM_ArraySortAscending)->Unit(benchmark::kMillisecond);

void BM_StdHeapSort(benchmark::State& state) {
  std::vector<P<IBase>> source = unsortedStrings();
  std::vector<P<IBase>> vector;
  for (auto _ : state) {
    state.PauseTiming();
    // Copies the pointers, not the strings, so each round sorts the same objects from the same
    // starting order.
    vector = source;
    state.ResumeTiming();
    heapSort(&vector);
  }
}
BENCHMARK(BM_StdHeapSort)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_ArraySortAscending, BM_StdHeapSort, 1.0);

std::vector<std::wstring> textsOf(const std::vector<IBase*>& elements) {
  std::vector<std::wstring> texts;
  for (IBase* element : elements)
    texts.push_back(WideText(String(quon::probeCast<quon::IString>(element))).toWString());
  return texts;
}

// Texts, not objects: neither sort is stable, and some strings are equal.
BENCH_SAME_OUTPUT(
    BM_ArraySortAscending, BM_StdHeapSort,
    [] {
      P<CArray> array = CArray::create();
      refill(array.get(), unsortedStrings());
      sortArray(array.get());
      return textsOf(elementsOf(*array));
    },
    [] {
      // The vector must outlive textsOf, because elementsOf hands out bare pointers to strings
      // that the vector holds.
      std::vector<P<IBase>> vector = unsortedStrings();
      heapSort(&vector);
      return textsOf(elementsOf(vector));
    });

// 60 code points, one of them outside ASCII.
const wchar_t kDescription[] =
    L"The file 'C:\\Users\\someone\\Documents\\report-\x00E9t\x00E9.txt' is gone";
// The 61st element is the terminating zero. A hexadecimal escape takes in all hex digits that
// follow it, so a character such as "a" or "1" placed right after \x00E9 would be swallowed.
static_assert(sizeof kDescription / sizeof kDescription[0] == 61, "60 code points");

quon::CError describedError() { return quon::CError(String::copyWide(kDescription), String()); }

// The description in the system's code page, zero-terminated, into
// |buffer|; the bytes written.
int systemNarrow(std::vector<char>* buffer) {
  // A length of -1 makes the call read up to the terminator and write it too, so the returned
  // count includes it. The result is 0 on failure, for instance when the buffer is too small.
  return WideCharToMultiByte(CP_ACP, 0, kDescription, -1, buffer->data(),
                             static_cast<int>(buffer->size()), nullptr, nullptr);
}

void BM_ErrorWhat(benchmark::State& state) {
  // Built once outside the loop, so what is timed is what() called repeatedly on one object.
  quon::CError error = describedError();
  for (auto _ : state) benchmark::DoNotOptimize(error.what());
}
BENCHMARK(BM_ErrorWhat);

void BM_WideCharToMultiByte(benchmark::State& state) {
  // Ample room: even at three bytes per character, the most UTF-8 needs for one UTF-16 unit, the
  // text takes 181 bytes with its terminator.
  std::vector<char> buffer(256);
  for (auto _ : state) {
    int written = systemNarrow(&buffer);
    benchmark::DoNotOptimize(written);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_WideCharToMultiByte);
BENCH_RATIO(BM_ErrorWhat, BM_WideCharToMultiByte, 1.5);
// The pointer from what() is copied into a std::string while the temporary error still exists;
// returning the pointer itself would leave it dangling.
BENCH_SAME_OUTPUT(
    BM_ErrorWhat, BM_WideCharToMultiByte, [] { return std::string(describedError().what()); },
    [] {
      std::vector<char> buffer(256);
      systemNarrow(&buffer);
      return std::string(buffer.data());
    });

}  // namespace
