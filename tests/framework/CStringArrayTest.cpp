#include "framework/CStringArray.h"

#include <gtest/gtest.h>

#include "tests/support/CStringPrinter.h"

#include "framework/CInvalidArgException.h"

namespace {

TEST(CStringArrayTest, GetAtOutsideTheArrayThrows) {
  CStringArray array;
  EXPECT_THROW(array.GetAt(0), CInvalidArgException) << "empty";
  EXPECT_EQ(array.Add(L"a"), 0);
  EXPECT_EQ(array.Add(L"b"), 1);
  EXPECT_EQ(array.GetAt(1), CString(L"b"));
  EXPECT_THROW(array.GetAt(-1), CInvalidArgException) << "index -1";
  EXPECT_THROW(array.GetAt(2), CInvalidArgException) << "index == count";
  array.RemoveAll();
  EXPECT_EQ(array.GetCount(), 0);
}

}  // namespace
