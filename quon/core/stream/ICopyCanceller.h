#ifndef QUON_CORE_STREAM_ICOPYCANCELLER_H
#define QUON_CORE_STREAM_ICOPYCANCELLER_H

namespace quon {

// Lets the caller of IInStream::copyTo or IOutStream::copyFrom stop the
// copy. The copy asks before every read, the first one included, and holds
// no reference: the canceller outlives the call.
class ICopyCanceller {
 public:
  // True when the copy must stop now.
  virtual bool isCopyCancelled() = 0;

 protected:
  ~ICopyCanceller() = default;
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ICOPYCANCELLER_H
