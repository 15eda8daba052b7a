#ifndef QUON_WIN32_STREAM_CDISKOUTSTREAM_H
#define QUON_WIN32_STREAM_CDISKOUTSTREAM_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/stream/ISeekableOutStream.h"
#include "quon/core/stream/ISeekableStream.h"
#include "quon/core/stream/IStreamFactory.h"
#include "quon/win32/stream/CDiskIOStream.h"

namespace quon {
namespace win32 {

// The output side of a disk stream: an inner CDiskIOStream, held by value,
// to which every operation is handed on, so its markers are
// CDiskIOStream::CMarker objects and its locking is the inner stream's.
class CDiskOutStream : public CObject,
                       public virtual ISeekableOutStream,
                       public virtual ISeekableStream {
 public:
  // Opens the file of |uri| for writing only; the errors of CDiskIOStream.
  CDiskOutStream(const IURI* uri, ShareMode share, CreationMode creation,
                 DeleteOnClose deleteOnClose)
      : stream_(uri, share, creation, DiskAccess::kWrite, deleteOnClose) {}

  std::int64_t getPosition() override { return stream_.getPosition(); }
  std::int64_t getSize() override { return stream_.getSize(); }
  bool isClosed() override { return stream_.isClosed(); }
  void close() override { stream_.close(); }
  P<IURI> getURI() override { return stream_.getURI(); }
  void write(const void* data, int count) override { stream_.write(data, count); }
  int writeAll(const void* data, int count) override { return stream_.writeAll(data, count); }
  void flush() override { stream_.flush(); }
  P<IStreamMarker> createMarker() override { return stream_.createMarker(); }
  void resetToMarker(IStreamMarker* marker) override { stream_.resetToMarker(marker); }
  void seekFromBegin(std::int64_t offset) override { stream_.seekFromBegin(offset); }
  void seekFromEnd(std::int64_t offset) override { stream_.seekFromEnd(offset); }
  void seekRelative(std::int64_t offset) override { stream_.seekRelative(offset); }

 private:
  CDiskIOStream stream_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_STREAM_CDISKOUTSTREAM_H
