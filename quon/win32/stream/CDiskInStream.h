#ifndef QUON_WIN32_STREAM_CDISKINSTREAM_H
#define QUON_WIN32_STREAM_CDISKINSTREAM_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/stream/ISeekableInStream.h"
#include "quon/core/stream/ISeekableStream.h"
#include "quon/core/stream/IStreamFactory.h"
#include "quon/win32/stream/CDiskIOStream.h"

namespace quon {
namespace win32 {

// The input side of a disk stream: an inner CDiskIOStream, held by value,
// to which every operation is handed on, so its markers are
// CDiskIOStream::CMarker objects and its locking is the inner stream's.
class CDiskInStream : public CObject,
                      public virtual ISeekableInStream,
                      public virtual ISeekableStream {
 public:
  // Opens the existing file of |uri| for reading only, whatever the
  // caller means to do with it; the errors of CDiskIOStream.
  CDiskInStream(const IURI* uri, ShareMode share)
      : stream_(uri, share, CreationMode::kOpenExisting, DiskAccess::kRead, DeleteOnClose::kNo) {}

  std::int64_t getPosition() override { return stream_.getPosition(); }
  std::int64_t getSize() override { return stream_.getSize(); }
  bool isClosed() override { return stream_.isClosed(); }
  void close() override { stream_.close(); }
  P<IURI> getURI() override { return stream_.getURI(); }
  void readExact(void* buffer, int count) override { stream_.readExact(buffer, count); }
  int read(void* buffer, int count) override { return stream_.read(buffer, count); }
  int readBytes(void* buffer, int count) override { return stream_.readBytes(buffer, count); }
  void skipExact(int count) override { stream_.skipExact(count); }
  int skip(int count) override { return stream_.skip(count); }
  int skipBytes(int count) override { return stream_.skipBytes(count); }
  bool isEnd() override { return stream_.isEnd(); }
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

#endif  // QUON_WIN32_STREAM_CDISKINSTREAM_H
