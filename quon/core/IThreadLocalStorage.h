#ifndef QUON_CORE_ITHREADLOCALSTORAGE_H
#define QUON_CORE_ITHREADLOCALSTORAGE_H

#include <cstdint>

#include "quon/core/IBase.h"

namespace quon {

// A library thread-local slot: a number and an object per thread. Each
// operation acts on the calling thread's entry.
class IThreadLocalStorage : public virtual IBase {
 public:
  virtual void setValue(std::int32_t value) = 0;
  // 0 when never set in this thread.
  virtual std::int32_t getValue() = 0;
  // The entry takes a reference to |object| (may be null) and drops the one
  // it held.
  virtual void setObject(IBase* object) = 0;
  // The entry's object without an added reference; null when never set in
  // this thread. A caller that keeps it takes its own reference.
  virtual IBase* getObject() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_ITHREADLOCALSTORAGE_H
