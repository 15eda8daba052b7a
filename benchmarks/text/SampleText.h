#ifndef BENCHMARKS_TEXT_SAMPLETEXT_H
#define BENCHMARKS_TEXT_SAMPLETEXT_H

#include <string>

namespace bench {

enum class Script { kAscii, kCyrillic, kCjk };

// UTF-8 words of one script, |bytes| long at most and cut at a code-point
// boundary; the same words every time. Made once per size.
const std::string& utf8Sample(Script script, long bytes);
// The same kind of text in UTF-16, |bytes| long at most.
const std::wstring& utf16Sample(Script script, long bytes);

}  // namespace bench

#endif  // BENCHMARKS_TEXT_SAMPLETEXT_H
