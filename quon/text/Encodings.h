#ifndef QUON_TEXT_ENCODINGS_H
#define QUON_TEXT_ENCODINGS_H

#include "quon/core/P.h"
#include "quon/text/ICharEncoding.h"

namespace quon {

// The shared encoding objects, each made on first use and released at exit.
// Encodings have no state, so one instance of each serves every string.
const P<ICharEncoding>& getUTF8Encoding();
const P<ICharEncoding>& getUTF16Encoding();
const P<ICharEncoding>& getUTF32Encoding();
const P<ICharEncoding>& getLatin1Encoding();
// The C run time's current multibyte code page.
const P<ICharEncoding>& getCPEncoding();

}  // namespace quon

#endif  // QUON_TEXT_ENCODINGS_H
