// The value list, the array object and error texts against their standard
// and system peers: lookups and inserts of names, appends, the heap sort and
// the narrow text of what().
#include <windows.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchmarks/Ratio.h"
#include "quon/core/CError.h"
#include "quon/core/Cast.h"
#include "quon/core/IComparable.h"
#include "quon/core/P.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/values/CInt.h"
#include "quon/core/values/CValueList.h"
#include "quon/text/String.h"

namespace {

using quon::CArray;
using quon::CValueList;
using quon::IBase;
using quon::KeyCase;
using quon::P;
using quon::String;

// An iteration of the name benchmarks goes over all of these, so a printed time is for 1,000
// lookups or inserts.
constexpr int kNames = 1000;

// 1,000 distinct names of 8 to 24 characters in mixed case; the same every
// run.
const std::vector<std::wstring>& names() {
  static const std::vector<std::wstring> all = [] {
    std::vector<std::wstring> result;
    unsigned seed = 12345;
    for (int i = 0; i < kNames; ++i) {
      // The number ends at the underscore, so no two names share it, and they stay distinct when
      // case is ignored.
      std::wstring name = L"N" + std::to_wstring(i) + L"_";
      // i % 17 runs from 0 to 16: name 16 gets 24 characters, name 17 gets 8 again. The longest
      // start, N999_, has five, so at least three letters are added.
      std::size_t length = 8 + static_cast<std::size_t>(i % 17);
      while (name.size() < length) {
        // Unsigned arithmetic wraps by definition, so every run gets the same sequence. The letter
        // is taken from bit 16 up and its case from bit 8, since the lowest bits of such a
        // generator repeat after a few steps.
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

std::vector<String> nameStrings(bool flipCase) {
  std::vector<String> result;
  // Copied, because flipping edits the name in place and the shared vector must stay as it is.
  // N0_aB would become n0_Ab; digits and the underscore pass through towupper unchanged.
  for (std::wstring name : names()) {
    if (flipCase) {
      for (wchar_t& c : name) c = std::iswupper(c) ? std::towlower(c) : std::towupper(c);
    }
    result.push_back(String::copyWideChars(name.data(), static_cast<int>(name.size())));
  }
  return result;
}

// One shared value for every entry, so an insert costs a counted pointer and not a new object, on
// both sides alike.
P<IBase> box() {
  static const P<IBase> value = quon::CInt::create(1);
  return value;
}

// The last two arguments must fit together: every name holds letters, so flipped queries are found
// only in a list that ignores case; with kSensitive they would time misses.
void valueListGets(benchmark::State& state, KeyCase keys, bool flipCase) {
  P<CValueList> list = CValueList::create(keys);
  for (const String& name : nameStrings(false)) list->set(name, box().get());
  std::vector<String> queries = nameStrings(flipCase);
  for (auto _ : state) {
    for (const String& query : queries) benchmark::DoNotOptimize(list->get(query));
  }
}

void BM_ValueListGetCaseSensitive(benchmark::State& state) {
  valueListGets(state, KeyCase::kSensitive, false);
}
BENCHMARK(BM_ValueListGetCaseSensitive);

void BM_UnorderedMapFind(benchmark::State& state) {
  std::unordered_map<std::wstring, P<IBase>> map;
  for (const std::wstring& name : names()) map.emplace(name, box());
  std::vector<std::wstring> queries = names();
  for (auto _ : state) {
    for (const std::wstring& query : queries) benchmark::DoNotOptimize(map.find(query));
  }
}
BENCHMARK(BM_UnorderedMapFind);
BENCH_RATIO(BM_ValueListGetCaseSensitive, BM_UnorderedMapFind, 1.0);

void BM_ValueListGetIgnoringCase(benchmark::State& state) {
  valueListGets(state, KeyCase::kIgnored, true);
}
BENCHMARK(BM_ValueListGetIgnoringCase);

// The standard map has no notion of case, so the keys are stored in lower case and each query is
// lowered before its lookup: N0_aB and n0_Ab both become n0_ab.
void BM_UnorderedMapFindLowered(benchmark::State& state) {
  std::unordered_map<std::wstring, P<IBase>> map;
  for (std::wstring name : names()) {
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
    map.emplace(name, box());
  }
  std::vector<std::wstring> queries;
  for (const String& query : nameStrings(true)) {
    // Has to outlive the emplace, which copies from its buffer. The byte size is halved because
    // wchar_t takes two bytes on Windows: 48 bytes are 24 characters.
    String wide = String::toWCharString(query);
    queries.emplace_back(static_cast<const wchar_t*>(wide->getData()),
                         static_cast<std::size_t>(wide->getByteSize() / 2));
  }
  for (auto _ : state) {
    for (const std::wstring& query : queries) {
      // Built inside the timed loop, because the lowering is part of what such a lookup costs; the
      // reserve keeps the appends from regrowing the key.
      std::wstring key;
      key.reserve(query.size());
      for (wchar_t c : query) key += static_cast<wchar_t>(std::towlower(c));
      benchmark::DoNotOptimize(map.find(key));
    }
  }
}
BENCHMARK(BM_UnorderedMapFindLowered);
BENCH_RATIO(BM_ValueListGetIgnoringCase, BM_UnorderedMapFindLowered, 1.0);

void BM_ValueListSetNewNames(benchmark::State& state) {
  std::vector<String> keys = nameStrings(false);
  for (auto _ : state) {
    // A new list each time, so that every set adds a name; a list kept across iterations would
    // hold them all from the second one on.
    P<CValueList> list = CValueList::create(KeyCase::kSensitive);
    for (const String& name : keys) list->set(name, box().get());
    benchmark::DoNotOptimize(list.get());
  }
}
BENCHMARK(BM_ValueListSetNewNames);

void BM_UnorderedMapEmplace(benchmark::State& state) {
  const std::vector<std::wstring>& keys = names();
  for (auto _ : state) {
    std::unordered_map<std::wstring, P<IBase>> map;
    for (const std::wstring& name : keys) map.emplace(name, box());
    benchmark::DoNotOptimize(map.size());
  }
}
BENCHMARK(BM_UnorderedMapEmplace);
BENCH_RATIO(BM_ValueListSetNewNames, BM_UnorderedMapEmplace, 1.0);

void BM_ArrayAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  P<IBase> element = box();
  for (auto _ : state) {
    P<CArray> array = CArray::create();
    for (int i = 0; i < n; ++i) array->add(element.get());
    benchmark::DoNotOptimize(array.get());
  }
}
BENCHMARK(BM_ArrayAdd)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

void BM_VectorPushBack(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  P<IBase> element = box();
  for (auto _ : state) {
    std::vector<P<IBase>> vector;
    for (int i = 0; i < n; ++i) vector.push_back(element);
    benchmark::DoNotOptimize(vector.data());
  }
}
BENCHMARK(BM_VectorPushBack)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
// The macro turns its arguments into text and the times are looked up by it, so it must match the
// printed benchmark name exactly; a space around the slash would find nothing.
BENCH_RATIO(BM_ArrayAdd/10, BM_VectorPushBack/10, 1.0);
BENCH_RATIO(BM_ArrayAdd/100, BM_VectorPushBack/100, 1.0);
// Linear growth, as the library fixes it: no goal.
BENCH_RATIO(BM_ArrayAdd/1000, BM_VectorPushBack/1000, 0);
BENCH_RATIO(BM_ArrayAdd/10000, BM_VectorPushBack/10000, 0);

constexpr int kSorted = 10000;

// 10,000 strings in a fixed shuffled order.
std::vector<P<IBase>> unsortedStrings() {
  std::vector<P<IBase>> result;
  unsigned seed = 777;
  for (int i = 0; i < kSorted; ++i) {
    seed = seed * 1103515245u + 12345u;
    std::wstring text = L"s" + std::to_wstring((seed >> 8) % 100000);
    result.push_back(String::copyWideChars(text.data(), static_cast<int>(text.size())).getString());
  }
  return result;
}

void BM_ArraySortAscending(benchmark::State& state) {
  std::vector<P<IBase>> source = unsortedStrings();
  P<CArray> array = CArray::create();
  for (auto _ : state) {
    // The sort works in place, so each iteration needs the shuffled order back; without the
    // refill, all but the first would sort sorted input.
    state.PauseTiming();
    array->clear();
    for (const P<IBase>& element : source) array->add(element.get());
    state.ResumeTiming();
    array->sort(quon::SortOrder::kAscending);
  }
}
BENCHMARK(BM_ArraySortAscending)->Unit(benchmark::kMillisecond);

void BM_StdHeapSort(benchmark::State& state) {
  std::vector<P<IBase>> source = unsortedStrings();
  std::vector<P<IBase>> vector;
  // Must stay a strict less-than: with <= two equal elements would each come before the other,
  // which the heap functions do not allow.
  auto less = [](const P<IBase>& a, const P<IBase>& b) {
    return dynamic_cast<quon::IComparable&>(*a).compareTo(b.get()) < 0;
  };
  for (auto _ : state) {
    state.PauseTiming();
    vector = source;
    state.ResumeTiming();
    std::make_heap(vector.begin(), vector.end(), less);
    std::sort_heap(vector.begin(), vector.end(), less);
  }
}
BENCHMARK(BM_StdHeapSort)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_ArraySortAscending, BM_StdHeapSort, 1.0);

// 60 code points, one of them outside ASCII.
const wchar_t kDescription[] =
    L"The file 'C:\\Users\\someone\\Documents\\report-\x00E9t\x00E9.txt' is gone";
// That is 60 and the terminating zero. It also guards the escapes, which take in every hex digit
// that follows: each \x00E9 stops at the t or the dot.
static_assert(sizeof kDescription / sizeof kDescription[0] == 61, "60 code points");

void BM_ErrorWhat(benchmark::State& state) {
  quon::CError error(String::copyWide(kDescription), String());
  for (auto _ : state) benchmark::DoNotOptimize(error.what());
}
BENCHMARK(BM_ErrorWhat);

void BM_WideCharToMultiByte(benchmark::State& state) {
  std::vector<char> buffer(256);
  for (auto _ : state) {
    // A length of -1 converts up to and including the terminating zero, 61 units; even at three
    // bytes each, 183 in all, they fit the buffer.
    int written = WideCharToMultiByte(CP_ACP, 0, kDescription, -1, buffer.data(),
                                      static_cast<int>(buffer.size()), nullptr, nullptr);
    benchmark::DoNotOptimize(written);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_WideCharToMultiByte);
BENCH_RATIO(BM_ErrorWhat, BM_WideCharToMultiByte, 1.5);

}  // namespace
