/*
 * Appends strings to a vector and reads them back by index, checking the bounds first.
 */
#include "framework/CStringArray.h"

#include "framework/Afx.h"

int CStringArray::Add(const CString& item) {
  items_.push_back(item);
  return GetCount() - 1;
}

const CString& CStringArray::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) AfxThrowInvalidArgException();
  return items_[index];
}
