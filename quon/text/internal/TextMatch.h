#ifndef QUON_TEXT_INTERNAL_TEXTMATCH_H
#define QUON_TEXT_INTERNAL_TEXTMATCH_H

namespace quon {
namespace internal {

// How a comparison takes the text it compares a string against.
enum class TextMatch {
  // The whole string: one that goes on behind the text is greater.
  kWhole,
  // The text as a prefix: when it runs out first, the answer is 0.
  kPrefix,
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_TEXTMATCH_H
