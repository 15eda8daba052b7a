/*
 * Builds repeatable sample text and keeps it for the life of the program. makeWords draws code
 * points with a fixed seed and offers each to a callback, which encodes and appends it, or refuses
 * it at the byte limit and so ends the text. Static maps hold the results by script and size;
 * their elements do not move, so returned references stay valid.
 */
#include "benchmarks/text/SampleText.h"

#include <map>
#include <random>
#include <utility>

#include "quon/text/CUTF8CharEncoding.h"

namespace bench {
namespace {

// Words of 2 to 9 letters from the script's letters, separated by blanks,
// while |append| (code point, room left) takes them.
template <class Append>
void makeWords(Script script, Append append) {
  unsigned int first = 'a', last = 'z';
  if (script == Script::kCyrillic) first = 0x430, last = 0x44F;
  if (script == Script::kCjk) first = 0x4E00, last = 0x9FA5;
  std::mt19937 random(1);
  for (;;) {
    int letters = 2 + random() % 8;
    for (int i = 0; i < letters; ++i) {
      if (!append(first + random() % (last - first + 1))) return;
    }
    if (!append(' ')) return;
  }
}

}  // namespace

const std::string& utf8Sample(Script script, long bytes) {
  static std::map<std::pair<Script, long>, std::string> samples;
  std::string& text = samples[{script, bytes}];
  if (text.empty()) {
    makeWords(script, [&](unsigned int codePoint) {
      unsigned char sequence[4];
      int size = quon::utf8Encode(codePoint, sequence, 4, 0);
      // Checked before appending, so no sequence is split: with 9 of 10 bytes used, a three-byte
      // letter is refused.
      if (text.size() + size > static_cast<std::size_t>(bytes)) return false;
      text.append(reinterpret_cast<char*>(sequence), size);
      return true;
    });
  }
  return text;
}

const std::wstring& utf16Sample(Script script, long bytes) {
  static std::map<std::pair<Script, long>, std::wstring> samples;
  std::wstring& text = samples[{script, bytes}];
  if (text.empty()) {
    makeWords(script, [&](unsigned int codePoint) {
      if ((text.size() + 1) * 2 > static_cast<std::size_t>(bytes)) return false;
      // One unit is enough, since the ranges above all end below 0x10000.
      text += static_cast<wchar_t>(codePoint);
      return true;
    });
  }
  return text;
}

}  // namespace bench
