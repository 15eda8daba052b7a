#ifndef FRAMEWORK_CSTRINGARRAY_H
#define FRAMEWORK_CSTRINGARRAY_H

#include <vector>

#include "framework/CString.h"

// An ordered list of strings.
class CStringArray {
 public:
  int GetCount() const { return static_cast<int>(items_.size()); }

  // Appends |item|; returns its index.
  int Add(const CString& item);

  // The item at |index|; an index outside 0 to GetCount() - 1 raises
  // CInvalidArgException.
  const CString& GetAt(int index) const;

  void RemoveAll() { items_.clear(); }

 private:
  std::vector<CString> items_;
};

#endif  // FRAMEWORK_CSTRINGARRAY_H
