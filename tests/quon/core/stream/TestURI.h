#ifndef TESTS_QUON_CORE_STREAM_TESTURI_H
#define TESTS_QUON_CORE_STREAM_TESTURI_H

#include "quon/core/P.h"
#include "quon/text/IURI.h"
#include "quon/text/String.h"
#include "quon/text/uri/CURI.h"

namespace quon_test {

// A parsed URI of |text|.
inline quon::P<quon::IURI> uriOf(const wchar_t* text) {
  return quon::P<quon::IURI>::adopt(new quon::CURI(quon::String(text)));
}

}  // namespace quon_test

#endif  // TESTS_QUON_CORE_STREAM_TESTURI_H
