#include "quon/core/stream/CStreamManager.h"

#include "quon/core/MutexLock.h"

namespace quon {

CStreamManager::CStreamManager() : factories_(10) {}

CStreamManager::~CStreamManager() {}

// Order is priority: a factory that accepts nearly everything belongs after the more specific
// ones, or they are not reached for what it accepts.
void CStreamManager::addFactory(IStreamFactory* factory) {
  MutexLock lock(mutex_);
  factories_.items.add(P<IStreamFactory>(factory));
}

// Called from another thread, this waits until a running search has ended.
void CStreamManager::removeFactory(IStreamFactory* factory) {
  MutexLock lock(mutex_);
  factories_.items.remove(factory);
}

// Stream and Arguments are deduced from the member pointer and again from the values, and both
// must agree exactly, so the forms pass their parameters on with unchanged types. For
// tryOpenInStream, Stream is IInStream and Arguments are IURI* and ShareMode. The arguments are
// passed as plain copies, not moved, because each factory in turn needs them.
template <class Stream, class... Arguments>
P<Stream> CStreamManager::ask(P<Stream> (IStreamFactory::*tryForm)(Arguments...),
                              Arguments... arguments) {
  MutexLock lock(mutex_);
  // By index and with a counted copy of each entry: a factory that uses
  // the manager on this thread may add or remove factories meanwhile.
  for (int i = 0; i < factories_.items.getCount(); ++i) {
    // The count is read again on each pass, so a factory appended during the search is still asked
    // in it.
    P<IStreamFactory> factory = factories_.items[i];
    // A null answer means trying the next factory. If the second of three gives a stream, the
    // third is not asked.
    if (P<Stream> stream = (factory.get()->*tryForm)(arguments...)) return stream;
  }
  // Reached with no factories too, so callers must test the result.
  return nullptr;
}

P<IInStream> CStreamManager::tryOpenInStream(IURI* uri, ShareMode share) {
  return ask(&IStreamFactory::tryOpenInStream, uri, share);
}

P<IResetableInStream> CStreamManager::tryOpenResetableInStream(IURI* uri, ShareMode share) {
  return ask(&IStreamFactory::tryOpenResetableInStream, uri, share);
}

P<ISeekableInStream> CStreamManager::tryOpenSeekableInStream(IURI* uri, ShareMode share) {
  return ask(&IStreamFactory::tryOpenSeekableInStream, uri, share);
}

P<IOutStream> CStreamManager::tryOpenOutStream(IURI* uri, ShareMode share, CreationMode creation,
                                               DeleteOnClose deleteOnClose) {
  return ask(&IStreamFactory::tryOpenOutStream, uri, share, creation, deleteOnClose);
}

P<IResetableOutStream> CStreamManager::tryOpenResetableOutStream(IURI* uri, ShareMode share,
                                                                 CreationMode creation,
                                                                 DeleteOnClose deleteOnClose) {
  return ask(&IStreamFactory::tryOpenResetableOutStream, uri, share, creation, deleteOnClose);
}

P<ISeekableOutStream> CStreamManager::tryOpenSeekableOutStream(IURI* uri, ShareMode share,
                                                               CreationMode creation,
                                                               DeleteOnClose deleteOnClose) {
  return ask(&IStreamFactory::tryOpenSeekableOutStream, uri, share, creation, deleteOnClose);
}

P<IIOStream> CStreamManager::tryOpenIOStream(IURI* uri, ShareMode share, CreationMode creation,
                                             DeleteOnClose deleteOnClose) {
  return ask(&IStreamFactory::tryOpenIOStream, uri, share, creation, deleteOnClose);
}

P<IResetableIOStream> CStreamManager::tryOpenResetableIOStream(IURI* uri, ShareMode share,
                                                               CreationMode creation,
                                                               DeleteOnClose deleteOnClose) {
  return ask(&IStreamFactory::tryOpenResetableIOStream, uri, share, creation, deleteOnClose);
}

// There is no fallback to a weaker kind: if no factory gives a seekable stream, the answer is
// null, even where the plain read-write form would succeed.
P<ISeekableIOStream> CStreamManager::tryOpenSeekableIOStream(IURI* uri, ShareMode share,
                                                             CreationMode creation,
                                                             DeleteOnClose deleteOnClose) {
  return ask(&IStreamFactory::tryOpenSeekableIOStream, uri, share, creation, deleteOnClose);
}

}  // namespace quon
