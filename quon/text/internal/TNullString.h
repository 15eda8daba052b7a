#ifndef QUON_TEXT_INTERNAL_TNULLSTRING_H
#define QUON_TEXT_INTERNAL_TNULLSTRING_H

namespace quon {
namespace internal {

// The null string of the typed string class S (code units U): an empty
// string that stands for "no text" and answers isNull() with true. One
// shared instance per class (see NullStrings.h).
template <class U, class S>
class TNullString : public S {
 public:
  TNullString() : S(kEmpty) {}

  bool isNull() const override { return true; }

  // Made once per process and never released: a count would be a locked
  // step for every null String made and dropped, the commonest value there is.
  void addRef() override {}
  void release() override {}

 private:
  static constexpr U kEmpty[1] = {0};
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_TNULLSTRING_H
