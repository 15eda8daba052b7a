#ifndef QUON_CORE_ISIMPLETHREADLOCALSTORAGE_H
#define QUON_CORE_ISIMPLETHREADLOCALSTORAGE_H

#include "quon/core/IBase.h"

namespace quon {

// One native thread-local slot: a pointer per thread.
class ISimpleThreadLocalStorage : public virtual IBase {
 public:
  // Sets the calling thread's value.
  virtual void setValue(void* value) = 0;
  // The calling thread's value; null in a thread that never set it.
  virtual void* getValue() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_ISIMPLETHREADLOCALSTORAGE_H
