#ifndef QUON_CORE_IOBJECTDESTRUCTLISTENER_H
#define QUON_CORE_IOBJECTDESTRUCTLISTENER_H

#include "quon/core/IBase.h"

namespace quon {

// Told when an object it listens to is being destroyed, so that it can drop
// the bare pointers it keeps to it.
class IObjectDestructListener : public virtual IBase {
 public:
  // |object| is in its destructor: it may be read, not kept.
  virtual void onObjectDestruct(IBase* object) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_IOBJECTDESTRUCTLISTENER_H
