#ifndef BENCHMARKS_TEXT_SAMETEXTS_H
#define BENCHMARKS_TEXT_SAMETEXTS_H

#include <string>
#include <vector>

#include "benchmarks/Ratio.h"

namespace bench {

using Texts = std::vector<std::wstring>;

// Each of |values| (numbers) as decimal text, followed by |unit|.
template <class T>
Texts textsOf(const std::vector<T>& values, const wchar_t* unit = L"") {
  Texts texts;
  for (const T& value : values) texts.push_back(std::to_wstring(value) + unit);
  return texts;
}

// Where |ours| and |peer| differ: the first few differing places with
// both texts, and how many differ.
std::string describeTexts(const Texts& ours, const Texts& peer);

// Checks oursTexts() == peerTexts() once, as registerSameOutput does, with
// a message that shows the texts that differ.
template <class Ours, class Peer>
bool registerSameTexts(const char* ours, const char* peer, Ours oursTexts, Peer peerTexts) {
  return registerSameOutput(ours, peer, oursTexts, peerTexts, &describeTexts);
}

}  // namespace bench

// As BENCH_SAME_OUTPUT, for callables that answer bench::Texts.
#define BENCH_SAME_TEXTS(ours, peer, oursTexts, peerTexts) \
  static const bool BENCH_RATIO_NAME(__COUNTER__) =        \
      ::bench::registerSameTexts(#ours, #peer, oursTexts, peerTexts)

#endif  // BENCHMARKS_TEXT_SAMETEXTS_H
