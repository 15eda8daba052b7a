#ifndef BENCHMARKS_TEXT_SAMPLETEXT_H
#define BENCHMARKS_TEXT_SAMPLETEXT_H

#include <string>

namespace bench {

enum class Script { kAscii, kCyrillic, kCjk };

// About 1 MB of UTF-8 words of one script, cut at a code-point boundary.
const std::string& utf8Sample(Script script);
// The same text in UTF-16.
const std::wstring& utf16Sample(Script script);

}  // namespace bench

#endif  // BENCHMARKS_TEXT_SAMPLETEXT_H
