#ifndef QUON_CORE_STREAM_ISTREAMMANAGER_H
#define QUON_CORE_STREAM_ISTREAMMANAGER_H

#include "quon/core/stream/IStreamFactory.h"

namespace quon {

// The factory that asks every registered factory, in registration order.
class IStreamManager : public virtual IStreamFactory {
 public:
  // Registers |factory| at the end; a factory registered twice is asked
  // twice.
  virtual void addFactory(IStreamFactory* factory) = 0;
  // Drops the first entry that is |factory| itself; nothing when none is.
  virtual void removeFactory(IStreamFactory* factory) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ISTREAMMANAGER_H
