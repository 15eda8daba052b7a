#ifndef QUON_CORE_STREAM_IDATAOUTSTREAM_H
#define QUON_CORE_STREAM_IDATAOUTSTREAM_H

#include <cstdint>

#include "quon/core/stream/IOutStream.h"

namespace quon {

// An output stream that also writes typed values: what ISerializable needs.
class IDataOutStream : public virtual IOutStream {
 public:
  // Writes |value| as four little-endian bytes.
  virtual void writeInt32(std::int32_t value) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_IDATAOUTSTREAM_H
