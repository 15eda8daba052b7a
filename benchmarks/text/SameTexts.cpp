#include "benchmarks/text/SameTexts.h"

#include <windows.h>

#include <algorithm>

namespace bench {
namespace {

std::string utf8Of(const std::wstring& text) {
  const int units = static_cast<int>(text.size());
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), units, &out[0], size, nullptr, nullptr);
  return out;
}

}  // namespace

std::string describeTexts(const Texts& ours, const Texts& peer) {
  constexpr int kShown = 5;
  std::string out = std::to_string(ours.size()) + " texts against " + std::to_string(peer.size());
  int differing = 0;
  for (std::size_t i = 0; i < std::max(ours.size(), peer.size()); ++i) {
    const std::wstring none = L"(none)";
    const std::wstring& a = i < ours.size() ? ours[i] : none;
    const std::wstring& b = i < peer.size() ? peer[i] : none;
    if (a == b) continue;
    if (++differing <= kShown)
      out += "; at " + std::to_string(i) + " ours \"" + utf8Of(a) + "\", the peer \"" + utf8Of(b) +
             "\"";
  }
  if (differing > kShown) out += "; " + std::to_string(differing) + " places differ";
  return out;
}

}  // namespace bench
