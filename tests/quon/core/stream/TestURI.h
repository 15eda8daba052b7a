#ifndef TESTS_QUON_CORE_STREAM_TESTURI_H
#define TESTS_QUON_CORE_STREAM_TESTURI_H

#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/text/uri/CURI.h"
#include "quon/text/uri/IURI.h"

namespace testing_support {

// A parsed URI of |text|.
inline quon::P<quon::IURI> uriOf(const wchar_t* text) {
  return quon::P<quon::IURI>::adopt(new quon::CURI(quon::String(text)));
}

}  // namespace testing_support

#endif  // TESTS_QUON_CORE_STREAM_TESTURI_H
