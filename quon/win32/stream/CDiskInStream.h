#ifndef QUON_WIN32_STREAM_CDISKINSTREAM_H
#define QUON_WIN32_STREAM_CDISKINSTREAM_H

#include "quon/core/stream/ISeekableInStream.h"
#include "quon/win32/stream/TDiskStreamSide.h"

namespace quon {
namespace win32 {

// The input side of a disk stream (see TDiskStreamSide).
class CDiskInStream : public TDiskStreamSide<ISeekableInStream> {
 public:
  // Opens the existing file of |uri| for reading only, whatever the caller
  // means to do with it; the errors of CDiskIOStream.
  CDiskInStream(const IURI* uri, ShareMode share)
      : TDiskStreamSide(uri, share, CreationMode::kOpenExisting, DiskAccess::kRead,
                        DeleteOnClose::kNo) {}

  void readExact(void* buffer, int count) override { stream_.readExact(buffer, count); }
  int read(void* buffer, int count) override { return stream_.read(buffer, count); }
  int readBytes(void* buffer, int count) override { return stream_.readBytes(buffer, count); }
  void skipExact(int count) override { stream_.skipExact(count); }
  int skip(int count) override { return stream_.skip(count); }
  int skipBytes(int count) override { return stream_.skipBytes(count); }
  bool isEnd() override { return stream_.isEnd(); }
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_STREAM_CDISKINSTREAM_H
