#ifndef QUON_WIN32_STREAM_CDISKIOSTREAM_H
#define QUON_WIN32_STREAM_CDISKIOSTREAM_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/Mutex.h"
#include "quon/core/P.h"
#include "quon/core/stream/ISeekableIOStream.h"
#include "quon/core/stream/ISeekableInStream.h"
#include "quon/core/stream/ISeekableOutStream.h"
#include "quon/core/stream/ISeekableStream.h"
#include "quon/core/stream/IStreamFactory.h"
#include "quon/core/stream/IStreamMarker.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/internal/ScopedHandles.h"

namespace quon {
namespace win32 {

// What a disk stream may do with its file: bit 0 read, bit 1 write; other
// bits are ignored.
enum class DiskAccess : int { kRead = 1, kWrite = 2, kReadWrite = 3 };

// A seekable, resettable read-write stream over a file of the local file
// system, offering every interface of the stream family. The position is
// the file pointer of the handle, 64-bit throughout; seeks are not checked
// against the size (the system accepts a position past the end, which a
// later write fills, and refuses a negative one).
//
// Every operation that uses the handle holds the stream's re-entrant mutex
// for its whole run (read, skip, write, flush, position, size, close and
// the three seeks); readExact, skipExact, isEnd, writeAll, createMarker and
// resetToMarker are made of those locking calls and take no lock of their
// own, so another thread may run between their steps. isClosed and getURI
// take no lock. After close every operation on the handle raises
// CStreamClosedError. A negative count raises CInvalidArgError.
//
//   P<CDiskIOStream> stream = P<CDiskIOStream>::adopt(new CDiskIOStream(
//       uri, ShareMode::kRead, CreationMode::kCreateOrEmpty,
//       DiskAccess::kReadWrite, DeleteOnClose::kNo));
//   stream->writeAll("abc", 3);
//   stream->seekFromBegin(1);
class CDiskIOStream : public CObject,
                      public virtual ISeekableIOStream,
                      public virtual ISeekableInStream,
                      public virtual ISeekableOutStream,
                      public virtual ISeekableStream {
 public:
  // The marker interface of disk streams: a file position. A marker of one
  // disk stream (or of a wrapper) resets any other.
  class IMarker : public virtual IStreamMarker {
   public:
    virtual std::int64_t getPosition() const = 0;
  };

  class CMarker : public CObject, public virtual IMarker {
   public:
    explicit CMarker(std::int64_t position) : position_(position) {}
    std::int64_t getPosition() const override { return position_; }
    void reserved() override {}

   private:
    const std::int64_t position_;
  };

  // Opens the file of |uri| (not null), which must be a "file" URI or one
  // without a scheme, and with a path; else CFileNotFoundError for it.
  // Checks the share mode, then the creation mode (CInvalidArgError for a
  // value outside the enumeration). A missing file or folder raises
  // CFileNotFoundError, a refused access CFileAccessDeniedError, any other
  // failure CError with the system's message. Nothing stays open after a
  // failure.
  CDiskIOStream(const IURI* uri, ShareMode share, CreationMode creation, DiskAccess access,
                DeleteOnClose deleteOnClose);
  ~CDiskIOStream() override;

  std::int64_t getPosition() override;
  std::int64_t getSize() override;
  bool isClosed() override;
  // Closes the handle (a delete-on-close file goes now); twice is fine.
  void close() override;
  P<IURI> getURI() override;

  // Fewer bytes than asked raise CEndOfStreamError after consuming them.
  void readExact(void* buffer, int count) override;
  int read(void* buffer, int count) override;
  int readBytes(void* buffer, int count) override;
  // Moves by |count| without looking at the size: no error past the end.
  void skipExact(int count) override;
  // Moves by |count|, at most to the end; at or past the end nothing is
  // skipped and 0 is answered.
  int skip(int count) override;
  int skipBytes(int count) override;
  bool isEnd() override;

  // Writes all |count| bytes, calling the system until it took them;
  // an error when a call fails or takes nothing.
  void write(const void* data, int count) override;
  int writeAll(const void* data, int count) override;
  void flush() override;

  P<IStreamMarker> createMarker() override;
  // A null marker raises CInvalidArgError, one of another class CCastError.
  void resetToMarker(IStreamMarker* marker) override;
  void seekFromBegin(std::int64_t offset) override;
  void seekFromEnd(std::int64_t offset) override;
  void seekRelative(std::int64_t offset) override;

 private:
  // Under the lock: raises CStreamClosedError when closed.
  void checkOpen() const;
  // Under the lock: SetFilePointer by |offset| from |method|; the new
  // position.
  std::int64_t movePointer(std::int64_t offset, unsigned long method);

  // Declared in the order of construction: the file is opened before the
  // mutex is made, and closed again by its handle when that fails.
  P<IURI> uri_;
  internal::ScopedHandle handle_;
  Mutex mutex_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_STREAM_CDISKIOSTREAM_H
