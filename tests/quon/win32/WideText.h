#ifndef TESTS_QUON_WIN32_WIDETEXT_H
#define TESTS_QUON_WIN32_WIDETEXT_H

#include "tests/support/Strings.h"

namespace testing_support {

// A library text as std::wstring, for comparisons and messages.
using testing_support::wide;

}  // namespace testing_support

#endif  // TESTS_QUON_WIN32_WIDETEXT_H
