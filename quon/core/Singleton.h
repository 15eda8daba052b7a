#ifndef QUON_CORE_SINGLETON_H
#define QUON_CORE_SINGLETON_H

#include "quon/core/P.h"

namespace quon {

// Returns the process-wide service that Maker makes on its first use; the
// service is released at exit, in reverse order of first use. Every service
// accessor of the library is one call of this template:
//
//   const P<IFoo>& getFoo() { return getSingleton<IFoo, &makeFoo>(); }
//
// where makeFoo returns the new object adopted by a P (count 1).
template <class T, P<T> (*Maker)()>
const P<T>& getSingleton() {
  static const P<T> object = Maker();
  return object;
}

}  // namespace quon

#endif  // QUON_CORE_SINGLETON_H
