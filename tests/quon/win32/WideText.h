#ifndef TESTS_QUON_WIN32_WIDETEXT_H
#define TESTS_QUON_WIN32_WIDETEXT_H

#include "tests/support/Strings.h"

namespace quon_test {

// A library text as std::wstring, for comparisons and messages.
using testing_support::wide;

}  // namespace quon_test

#endif  // TESTS_QUON_WIN32_WIDETEXT_H
