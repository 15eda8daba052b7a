#ifndef QUON_WIN32_STREAM_TDISKSTREAMSIDE_H
#define QUON_WIN32_STREAM_TDISKSTREAMSIDE_H

#include <cstdint>
#include <utility>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/stream/ISeekableStream.h"
#include "quon/win32/stream/CDiskIOStream.h"

namespace quon {
namespace win32 {

// What the input and the output side of a disk stream share: an inner
// CDiskIOStream, held by value, to which every operation is handed on, so
// the markers are CDiskIOStream::CMarker objects and the locking is the
// inner stream's. |Side| is ISeekableInStream or ISeekableOutStream.
template <class Side>
class TDiskStreamSide : public CObject, public virtual Side, public virtual ISeekableStream {
 public:
  std::int64_t getPosition() override { return stream_.getPosition(); }
  std::int64_t getSize() override { return stream_.getSize(); }
  bool isClosed() override { return stream_.isClosed(); }
  void close() override { stream_.close(); }
  P<IURI> getURI() override { return stream_.getURI(); }
  P<IStreamMarker> createMarker() override { return stream_.createMarker(); }
  void resetToMarker(IStreamMarker* marker) override { stream_.resetToMarker(marker); }
  void seekFromBegin(std::int64_t offset) override { stream_.seekFromBegin(offset); }
  void seekFromEnd(std::int64_t offset) override { stream_.seekFromEnd(offset); }
  void seekRelative(std::int64_t offset) override { stream_.seekRelative(offset); }

 protected:
  template <class... Arguments>
  explicit TDiskStreamSide(Arguments&&... arguments)
      : stream_(std::forward<Arguments>(arguments)...) {}

  CDiskIOStream stream_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_STREAM_TDISKSTREAMSIDE_H
