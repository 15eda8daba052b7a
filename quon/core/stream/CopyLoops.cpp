// The two copy algorithms, implemented once in the interfaces and inherited
// by every stream.
#include <memory>

#include "quon/core/CurrentThread.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/stream/ICopyCanceller.h"
#include "quon/core/stream/IInStream.h"
#include "quon/core/stream/IOutStream.h"

namespace quon {

namespace {

// The buffer of one copy: the caller's, or one of its own that goes with
// the copy on every path, a raising read or write included.
class CopyBuffer {
 public:
  CopyBuffer(void* given, int size) {
    // A buffer below one byte reads nothing while the source is not at its
    // end: the copy would never finish.
    if (size < 1) throw CInvalidArgError(String(), String(), nullptr, nullptr);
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

bool cancelled(ICopyCanceller* canceller) { return canceller && canceller->isCopyCancelled(); }

// How long copyFrom waits when the source has nothing yet.
constexpr unsigned kSourceWaitMilliseconds = 100;

}  // namespace

void IInStream::copyTo(IOutStream* target, void* buffer, int bufferSize,
                       ICopyCanceller* canceller) {
  CopyBuffer copy(buffer, bufferSize);
  while (!isEnd() && !cancelled(canceller)) {
    int got = read(copy.data(), bufferSize);
    target->write(copy.data(), got);
  }
}

void IOutStream::copyFrom(IInStream* source, void* buffer, int bufferSize,
                          ICopyCanceller* canceller) {
  CopyBuffer copy(buffer, bufferSize);
  while (!source->isEnd() && !cancelled(canceller)) {
    int got = source->read(copy.data(), bufferSize);
    if (got < 1) {
      internal::sleepMilliseconds(kSourceWaitMilliseconds);
      continue;
    }
    write(copy.data(), got);
  }
}

}  // namespace quon
