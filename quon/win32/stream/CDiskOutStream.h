#ifndef QUON_WIN32_STREAM_CDISKOUTSTREAM_H
#define QUON_WIN32_STREAM_CDISKOUTSTREAM_H

#include "quon/core/stream/ISeekableOutStream.h"
#include "quon/win32/stream/TDiskStreamSide.h"

namespace quon {
namespace win32 {

// The output side of a disk stream (see TDiskStreamSide).
class CDiskOutStream : public TDiskStreamSide<ISeekableOutStream> {
 public:
  // Opens the file of |uri| for writing only; the errors of CDiskIOStream.
  CDiskOutStream(const IURI* uri, ShareMode share, CreationMode creation,
                 DeleteOnClose deleteOnClose)
      : TDiskStreamSide(uri, share, creation, DiskAccess::kWrite, deleteOnClose) {}

  void write(const void* data, int count) override { stream_.write(data, count); }
  int writeAll(const void* data, int count) override { return stream_.writeAll(data, count); }
  void flush() override { stream_.flush(); }
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_STREAM_CDISKOUTSTREAM_H
