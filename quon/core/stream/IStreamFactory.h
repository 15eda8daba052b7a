#ifndef QUON_CORE_STREAM_ISTREAMFACTORY_H
#define QUON_CORE_STREAM_ISTREAMFACTORY_H

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/stream/IIOStream.h"
#include "quon/core/stream/IInStream.h"
#include "quon/core/stream/IOutStream.h"
#include "quon/core/stream/IResetableIOStream.h"
#include "quon/core/stream/IResetableInStream.h"
#include "quon/core/stream/IResetableOutStream.h"
#include "quon/core/stream/ISeekableIOStream.h"
#include "quon/core/stream/ISeekableInStream.h"
#include "quon/core/stream/ISeekableOutStream.h"

namespace quon {

class IURI;

// Who else may use the opened file.
enum class ShareMode : int { kNone = 0, kRead = 1, kReadWrite = 2 };

// How the output and read-write kinds treat the file.
enum class CreationMode : int {
  kOpenExisting = 1,   // the file must exist
  kCreateOrEmpty = 2,  // a new file, or an existing one emptied
  kOpenOrCreate = 3,   // the file as it is, or a new one when missing
};

// Whether the file is deleted when its handle is closed.
enum class DeleteOnClose : bool { kNo = false, kYes = true };

// Opens streams for URIs, in nine kinds, each in two forms: the try form
// answers null when the factory does not handle the URI (a failure to open
// a URI it does handle still raises), and the open form raises
// CFileNotFoundError for the URI instead. Every factory implements the try
// forms only; the open forms here are the one wrapper over them.
class IStreamFactory : public virtual IBase {
 public:
  virtual P<IInStream> tryOpenInStream(IURI* uri, ShareMode share) = 0;
  virtual P<IInStream> openInStream(IURI* uri, ShareMode share);
  virtual P<IResetableInStream> tryOpenResetableInStream(IURI* uri, ShareMode share) = 0;
  virtual P<IResetableInStream> openResetableInStream(IURI* uri, ShareMode share);
  virtual P<ISeekableInStream> tryOpenSeekableInStream(IURI* uri, ShareMode share) = 0;
  virtual P<ISeekableInStream> openSeekableInStream(IURI* uri, ShareMode share);

  virtual P<IOutStream> tryOpenOutStream(IURI* uri, ShareMode share, CreationMode creation,
                                         DeleteOnClose deleteOnClose) = 0;
  virtual P<IOutStream> openOutStream(IURI* uri, ShareMode share, CreationMode creation,
                                      DeleteOnClose deleteOnClose);
  virtual P<IResetableOutStream> tryOpenResetableOutStream(IURI* uri, ShareMode share,
                                                           CreationMode creation,
                                                           DeleteOnClose deleteOnClose) = 0;
  virtual P<IResetableOutStream> openResetableOutStream(IURI* uri, ShareMode share,
                                                        CreationMode creation,
                                                        DeleteOnClose deleteOnClose);
  virtual P<ISeekableOutStream> tryOpenSeekableOutStream(IURI* uri, ShareMode share,
                                                         CreationMode creation,
                                                         DeleteOnClose deleteOnClose) = 0;
  virtual P<ISeekableOutStream> openSeekableOutStream(IURI* uri, ShareMode share,
                                                      CreationMode creation,
                                                      DeleteOnClose deleteOnClose);

  virtual P<IIOStream> tryOpenIOStream(IURI* uri, ShareMode share, CreationMode creation,
                                       DeleteOnClose deleteOnClose) = 0;
  virtual P<IIOStream> openIOStream(IURI* uri, ShareMode share, CreationMode creation,
                                    DeleteOnClose deleteOnClose);
  virtual P<IResetableIOStream> tryOpenResetableIOStream(IURI* uri, ShareMode share,
                                                         CreationMode creation,
                                                         DeleteOnClose deleteOnClose) = 0;
  virtual P<IResetableIOStream> openResetableIOStream(IURI* uri, ShareMode share,
                                                      CreationMode creation,
                                                      DeleteOnClose deleteOnClose);
  virtual P<ISeekableIOStream> tryOpenSeekableIOStream(IURI* uri, ShareMode share,
                                                       CreationMode creation,
                                                       DeleteOnClose deleteOnClose) = 0;
  virtual P<ISeekableIOStream> openSeekableIOStream(IURI* uri, ShareMode share,
                                                    CreationMode creation,
                                                    DeleteOnClose deleteOnClose);
};

}  // namespace quon

#endif  // QUON_CORE_STREAM_ISTREAMFACTORY_H
