#include "quon/core/stream/IStreamFactory.h"

#include <utility>

#include "quon/core/errors/CFileNotFoundError.h"
#include "quon/text/uri/IURI.h"

namespace quon {

namespace {

// The open forms' one wrapper: the try form's stream, or CFileNotFoundError
// for the URI asked (the general one for a null URI).
template <class Stream>
P<Stream> openedOrNotFound(P<Stream> stream, IURI* uri) {
  if (stream) return stream;
  // The URI is tested only after the try form has run, so a null URI still reaches the factory,
  // and a stream it returns for one is handed out normally.
  if (uri) throw CFileNotFoundError(uri);
  throw CFileNotFoundError();
}

}  // namespace

P<IInStream> IStreamFactory::openInStream(IURI* uri, ShareMode share) {
  return openedOrNotFound(tryOpenInStream(uri, share), uri);
}

P<IResetableInStream> IStreamFactory::openResetableInStream(IURI* uri, ShareMode share) {
  return openedOrNotFound(tryOpenResetableInStream(uri, share), uri);
}

P<ISeekableInStream> IStreamFactory::openSeekableInStream(IURI* uri, ShareMode share) {
  return openedOrNotFound(tryOpenSeekableInStream(uri, share), uri);
}

// The creation mode and delete flag are forwarded without being checked against each other:
// kOpenExisting with kYes, for instance, reaches the try form as given.
P<IOutStream> IStreamFactory::openOutStream(IURI* uri, ShareMode share, CreationMode creation,
                                            DeleteOnClose deleteOnClose) {
  return openedOrNotFound(tryOpenOutStream(uri, share, creation, deleteOnClose), uri);
}

P<IResetableOutStream> IStreamFactory::openResetableOutStream(IURI* uri, ShareMode share,
                                                              CreationMode creation,
                                                              DeleteOnClose deleteOnClose) {
  return openedOrNotFound(tryOpenResetableOutStream(uri, share, creation, deleteOnClose), uri);
}

P<ISeekableOutStream> IStreamFactory::openSeekableOutStream(IURI* uri, ShareMode share,
                                                            CreationMode creation,
                                                            DeleteOnClose deleteOnClose) {
  return openedOrNotFound(tryOpenSeekableOutStream(uri, share, creation, deleteOnClose), uri);
}

P<IIOStream> IStreamFactory::openIOStream(IURI* uri, ShareMode share, CreationMode creation,
                                          DeleteOnClose deleteOnClose) {
  return openedOrNotFound(tryOpenIOStream(uri, share, creation, deleteOnClose), uri);
}

P<IResetableIOStream> IStreamFactory::openResetableIOStream(IURI* uri, ShareMode share,
                                                            CreationMode creation,
                                                            DeleteOnClose deleteOnClose) {
  return openedOrNotFound(tryOpenResetableIOStream(uri, share, creation, deleteOnClose), uri);
}

// Stream is deduced from the try form's result, so the caller gets the seekable type without a
// cast.
P<ISeekableIOStream> IStreamFactory::openSeekableIOStream(IURI* uri, ShareMode share,
                                                          CreationMode creation,
                                                          DeleteOnClose deleteOnClose) {
  return openedOrNotFound(tryOpenSeekableIOStream(uri, share, creation, deleteOnClose), uri);
}

}  // namespace quon
