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

// The shared encodings are constants that strings built at exit, the error
// about a released service among them, still need: they are never released.
template <class C>
const P<ICharEncoding>& sharedEncoding() {
  return getSingleton<ICharEncoding, &makeEncoding<C>, SingletonRelease::kNever>();
}

}  // namespace

const P<ICharEncoding>& getUTF8Encoding() { return sharedEncoding<CUTF8CharEncoding>(); }

const P<ICharEncoding>& getUTF16Encoding() { return sharedEncoding<CUTF16CharEncoding>(); }

const P<ICharEncoding>& getUTF32Encoding() { return sharedEncoding<CUTF32CharEncoding>(); }

const P<ICharEncoding>& getLatin1Encoding() { return sharedEncoding<CLatin1CharEncoding>(); }

const P<ICharEncoding>& getCPEncoding() { return sharedEncoding<CCPCharEncoding>(); }

}  // namespace quon
