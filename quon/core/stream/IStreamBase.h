#ifndef QUON_CORE_STREAM_ISTREAMBASE_H
#define QUON_CORE_STREAM_ISTREAMBASE_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/uri/IURI.h"

namespace quon {

// What every stream answers. Conventions of the whole stream family:
// positions, sizes and seek offsets are signed 64-bit byte counts; buffer
// sizes and the counts of reads, skips and writes are signed 32-bit.
class IStreamBase : public virtual IBase {
 public:
  // The current byte offset from the start of the stream.
  virtual std::int64_t getPosition() = 0;
  // The size in bytes; -1 when the stream cannot tell.
  virtual std::int64_t getSize() = 0;
  // True once the stream has been closed.
  virtual bool isClosed() = 0;
  // Closes the stream; reading or writing it afterwards raises
  // CStreamClosedError where the stream checks it.
  virtual void close() = 0;
  // The URI the stream was opened on; null for streams that have none.
  virtual P<IURI> getURI() = 0;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ISTREAMBASE_H
