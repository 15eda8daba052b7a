#ifndef QUON_TEXT_TSTRINGLIST_H
#define QUON_TEXT_TSTRINGLIST_H

namespace quon {

// A list of texts given to the string operations: zero-terminated UTF-16
// texts (T = const wchar_t*), zero-terminated Latin-1 texts (const char*) or
// strings (const IString*). The list does not own its items.
template <class T>
class TStringList {
 public:
  // |count| -1 means up to the first null item; it is counted on the first
  // call of getCount and stored, which is why operations take lists by
  // non-const reference.
  TStringList(const T* items, int count) : items_(items), count_(count) {}
  template <int N>
  explicit TStringList(const T (&items)[N]) : items_(items), count_(N) {}

  int getCount() {
    if (count_ < 0) {
      int n = 0;
      while (items_[n]) ++n;
      count_ = n;
    }
    return count_;
  }

  // Item |i|, 0 <= i < getCount().
  T getItem(int i) const { return items_[i]; }

 private:
  const T* items_;
  int count_;
};

}  // namespace quon

#endif  // QUON_TEXT_TSTRINGLIST_H
