// The two copy algorithms, implemented once in the interfaces and inherited
// by every stream (the memory stream has a copyTo of its own).
#include <memory>

#include "quon/core/CurrentThread.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/stream/IInStream.h"
#include "quon/core/stream/IOutStream.h"
#include "quon/core/stream/internal/CopyLoop.h"

namespace quon {

namespace internal {

void checkCopyBufferSize(int size) {
  // Mend: a buffer below one byte reads nothing while the source is not at
  // its end, and the plain copy would never finish.
  if (size < 1) throw CInvalidArgError(String(), String(), nullptr, nullptr);
}

}  // namespace internal

namespace {

// The buffer of one copy: the caller's, or one of its own that goes with
// the copy on every path, a raising read or write included.
class CopyBuffer {
 public:
  CopyBuffer(void* given, int size) {
    internal::checkCopyBufferSize(size);
    if (!given) {
      owned_.reset(new unsigned char[static_cast<std::size_t>(size)]);
      given = owned_.get();
    }
    data_ = given;
  }
  void* data() const { return data_; }

 private:
  std::unique_ptr<unsigned char[]> owned_;
  void* data_;
};

// How long copyFrom waits when the source has nothing yet.
constexpr unsigned kSourceWaitMilliseconds = 100;

}  // namespace

void IInStream::copyTo(IOutStream* target, void* buffer, int bufferSize,
                       ICopyCanceller* canceller) {
  CopyBuffer copy(buffer, bufferSize);
  internal::copyUntilEnd(*this, canceller, [&] {
    int got = read(copy.data(), bufferSize);
    target->write(copy.data(), got);
  });
}

void IOutStream::copyFrom(IInStream* source, void* buffer, int bufferSize,
                          ICopyCanceller* canceller) {
  CopyBuffer copy(buffer, bufferSize);
  internal::copyUntilEnd(*source, canceller, [&] {
    int got = source->read(copy.data(), bufferSize);
    if (got < 1) {
      internal::sleepMilliseconds(kSourceWaitMilliseconds);
      return;
    }
    write(copy.data(), got);
  });
}

}  // namespace quon
