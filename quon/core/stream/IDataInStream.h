#ifndef QUON_CORE_STREAM_IDATAINSTREAM_H
#define QUON_CORE_STREAM_IDATAINSTREAM_H

#include <cstdint>

#include "quon/core/stream/IInStream.h"

namespace quon {

// An input stream that also reads typed values: what ISerializable needs.
class IDataInStream : public virtual IInStream {
 public:
  // The next four bytes as a little-endian signed integer; raises as
  // readExact when fewer are left.
  virtual std::int32_t readInt32() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_IDATAINSTREAM_H
