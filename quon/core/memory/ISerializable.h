#ifndef QUON_CORE_MEMORY_ISERIALIZABLE_H
#define QUON_CORE_MEMORY_ISERIALIZABLE_H

#include "quon/core/IBase.h"

namespace quon {

class IDataInStream;
class IDataOutStream;

// An object that writes itself to, and reads itself back from, a data
// stream.
class ISerializable : public virtual IBase {
 public:
  // Writes the object to |out|.
  virtual void serialize(IDataOutStream* out) const = 0;
  // Reads the object from |in|; false, with the object unchanged, when the
  // data cannot be this object's. Errors of the stream pass through.
  virtual bool deserialize(IDataInStream* in) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_MEMORY_ISERIALIZABLE_H
