#include "quon/text/Encodings.h"

#include "quon/core/Singleton.h"
#include "quon/text/CCPCharEncoding.h"
#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CUTF32CharEncoding.h"
#include "quon/text/CUTF8CharEncoding.h"

namespace quon {
namespace {

template <class C>
P<ICharEncoding> makeEncoding() {
  return P<ICharEncoding>::adopt(new C);
}

}  // namespace

const P<ICharEncoding>& getUTF8Encoding() {
  return getSingleton<ICharEncoding, &makeEncoding<CUTF8CharEncoding>>();
}

const P<ICharEncoding>& getUTF16Encoding() {
  return getSingleton<ICharEncoding, &makeEncoding<CUTF16CharEncoding>>();
}

const P<ICharEncoding>& getUTF32Encoding() {
  return getSingleton<ICharEncoding, &makeEncoding<CUTF32CharEncoding>>();
}

const P<ICharEncoding>& getLatin1Encoding() {
  return getSingleton<ICharEncoding, &makeEncoding<CLatin1CharEncoding>>();
}

const P<ICharEncoding>& getCPEncoding() {
  return getSingleton<ICharEncoding, &makeEncoding<CCPCharEncoding>>();
}

}  // namespace quon
