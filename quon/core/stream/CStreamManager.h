#ifndef QUON_CORE_STREAM_CSTREAMMANAGER_H
#define QUON_CORE_STREAM_CSTREAMMANAGER_H

#include "quon/core/CObject.h"
#include "quon/core/Mutex.h"
#include "quon/core/P.h"
#include "quon/core/containers/TCleaningSimpleArray.h"
#include "quon/core/stream/IStreamManager.h"

namespace quon {

// The stream manager: every try form asks the registered factories in
// registration order, through the same kind's try form, and answers the
// first stream one gives. Its own re-entrant mutex is held for the whole
// search and for adding and removing, so the factories run under it and
// may use the manager again on the same thread; an error of a factory ends
// the search and reaches the caller with the mutex released.
class CStreamManager : public CObject, public virtual IStreamManager {
 public:
  CStreamManager();
  ~CStreamManager() override;

  void addFactory(IStreamFactory* factory) override;
  void removeFactory(IStreamFactory* factory) override;

  P<IInStream> tryOpenInStream(IURI* uri, ShareMode share) override;
  P<IResetableInStream> tryOpenResetableInStream(IURI* uri, ShareMode share) override;
  P<ISeekableInStream> tryOpenSeekableInStream(IURI* uri, ShareMode share) override;
  P<IOutStream> tryOpenOutStream(IURI* uri, ShareMode share, CreationMode creation,
                                 DeleteOnClose deleteOnClose) override;
  P<IResetableOutStream> tryOpenResetableOutStream(IURI* uri, ShareMode share,
                                                   CreationMode creation,
                                                   DeleteOnClose deleteOnClose) override;
  P<ISeekableOutStream> tryOpenSeekableOutStream(IURI* uri, ShareMode share, CreationMode creation,
                                                 DeleteOnClose deleteOnClose) override;
  P<IIOStream> tryOpenIOStream(IURI* uri, ShareMode share, CreationMode creation,
                               DeleteOnClose deleteOnClose) override;
  P<IResetableIOStream> tryOpenResetableIOStream(IURI* uri, ShareMode share, CreationMode creation,
                                                 DeleteOnClose deleteOnClose) override;
  P<ISeekableIOStream> tryOpenSeekableIOStream(IURI* uri, ShareMode share, CreationMode creation,
                                               DeleteOnClose deleteOnClose) override;

 private:
  // Asks every factory's |tryForm| with |arguments| under the mutex.
  template <class Stream, class... Arguments>
  P<Stream> ask(P<Stream> (IStreamFactory::*tryForm)(Arguments...), Arguments... arguments);

  Mutex mutex_;
  TCleaningSimpleArray<P<IStreamFactory>> factories_;  // in registration order
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_CSTREAMMANAGER_H
