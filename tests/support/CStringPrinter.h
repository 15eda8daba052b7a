#ifndef TESTS_SUPPORT_CSTRINGPRINTER_H
#define TESTS_SUPPORT_CSTRINGPRINTER_H

#include <gtest/gtest.h>

#include <ostream>

#include "framework/CString.h"

// Lets GoogleTest print a CString as its text rather than as an address.
inline void PrintTo(const CString& text, std::ostream* out) {
  *out << ::testing::PrintToString(std::wstring(text.GetString()));
}

#endif  // TESTS_SUPPORT_CSTRINGPRINTER_H
