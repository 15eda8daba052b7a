#ifndef QUON_WIN32_STREAM_CDISKSTREAMFACTORY_H
#define QUON_WIN32_STREAM_CDISKSTREAMFACTORY_H

#include "quon/core/CObject.h"
#include "quon/core/stream/IStreamFactory.h"

namespace quon {
namespace win32 {

// Opens disk streams for "file" URIs and URIs without a scheme; the try
// forms answer null for every other scheme. The input kinds are
// CDiskInStream, the output kinds CDiskOutStream and the read-write kinds
// CDiskIOStream (read and write access); the errors of opening the file
// pass out of the try forms too. The stream manager's maker registers one.
// No state, no lock.
class CDiskStreamFactory : public CObject, public virtual IStreamFactory {
 public:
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
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_STREAM_CDISKSTREAMFACTORY_H
