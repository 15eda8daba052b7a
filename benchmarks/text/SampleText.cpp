#include "benchmarks/text/SampleText.h"

#include <windows.h>

#include <random>

#include "quon/text/CUTF8CharEncoding.h"

namespace bench {
namespace {

std::string makeUtf8(Script script) {
  // Words of 2 to 9 letters from the script's letters, separated by blanks.
  unsigned int first = 'a', last = 'z';
  if (script == Script::kCyrillic) first = 0x430, last = 0x44F;
  if (script == Script::kCjk) first = 0x4E00, last = 0x9FA5;
  std::mt19937 random(1);
  std::string text;
  const std::size_t size = 1 << 20;
  unsigned char sequence[4];
  while (text.size() < size - 4) {
    int letters = 2 + random() % 8;
    for (int i = 0; i < letters && text.size() < size - 4; ++i) {
      int end = quon::utf8Encode(first + random() % (last - first + 1), sequence, 4, 0);
      text.append(reinterpret_cast<char*>(sequence), end);
    }
    text += ' ';
  }
  return text;
}

std::wstring toUtf16(const std::string& text) {
  int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                  nullptr, 0);
  std::wstring wide(units, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], units);
  return wide;
}

}  // namespace

const std::string& utf8Sample(Script script) {
  static const std::string samples[] = {makeUtf8(Script::kAscii), makeUtf8(Script::kCyrillic),
                                        makeUtf8(Script::kCjk)};
  return samples[static_cast<int>(script)];
}

const std::wstring& utf16Sample(Script script) {
  static const std::wstring samples[] = {toUtf16(utf8Sample(Script::kAscii)),
                                         toUtf16(utf8Sample(Script::kCyrillic)),
                                         toUtf16(utf8Sample(Script::kCjk))};
  return samples[static_cast<int>(script)];
}

}  // namespace bench
