#include "quon/win32/stream/CDiskStreamFactory.h"

#include "quon/text/uri/IURI.h"
#include "quon/win32/stream/CDiskIOStream.h"
#include "quon/win32/stream/CDiskInStream.h"
#include "quon/win32/stream/CDiskOutStream.h"

namespace quon {
namespace win32 {

namespace {

// Accepts the same schemes as openFile in the disk stream; if it let others through, the caller
// would get CFileNotFoundError instead of null. The path is not looked at, so a "file" URI without
// one passes here and raises that error on opening.
bool handles(const IURI* uri) { return !uri->hasScheme() || uri->isScheme(String(L"file")); }

// Returns the concrete class so that the three input methods can share it. There is no creation
// mode to pass, since CDiskInStream opens existing files only.
P<CDiskInStream> inStream(const IURI* uri, ShareMode share) {
  if (!handles(uri)) return nullptr;
  return P<CDiskInStream>::adopt(new CDiskInStream(uri, share));
}

// The stream starts at position 0 in each creation mode, so with kOpenExisting the first write
// replaces bytes at the start of the file and does not append.
P<CDiskOutStream> outStream(const IURI* uri, ShareMode share, CreationMode creation,
                            DeleteOnClose deleteOnClose) {
  if (!handles(uri)) return nullptr;
  return P<CDiskOutStream>::adopt(new CDiskOutStream(uri, share, creation, deleteOnClose));
}

// Asks for both access rights at once, so a file that grants reading alone raises
// CFileAccessDeniedError even if the caller never writes.
P<CDiskIOStream> ioStream(const IURI* uri, ShareMode share, CreationMode creation,
                          DeleteOnClose deleteOnClose) {
  if (!handles(uri)) return nullptr;
  return P<CDiskIOStream>::adopt(
      new CDiskIOStream(uri, share, creation, DiskAccess::kReadWrite, deleteOnClose));
}

}  // namespace

// The object behind the result is the same class as for the resetable and seekable forms; just the
// interface differs.
P<IInStream> CDiskStreamFactory::tryOpenInStream(IURI* uri, ShareMode share) {
  return inStream(uri, share);
}

P<IResetableInStream> CDiskStreamFactory::tryOpenResetableInStream(IURI* uri, ShareMode share) {
  return inStream(uri, share);
}

P<ISeekableInStream> CDiskStreamFactory::tryOpenSeekableInStream(IURI* uri, ShareMode share) {
  return inStream(uri, share);
}

// With kCreateOrEmpty an existing file has lost its contents by the time this returns.
P<IOutStream> CDiskStreamFactory::tryOpenOutStream(IURI* uri, ShareMode share,
                                                   CreationMode creation,
                                                   DeleteOnClose deleteOnClose) {
  return outStream(uri, share, creation, deleteOnClose);
}

P<IResetableOutStream> CDiskStreamFactory::tryOpenResetableOutStream(IURI* uri, ShareMode share,
                                                                     CreationMode creation,
                                                                     DeleteOnClose deleteOnClose) {
  return outStream(uri, share, creation, deleteOnClose);
}

P<ISeekableOutStream> CDiskStreamFactory::tryOpenSeekableOutStream(IURI* uri, ShareMode share,
                                                                   CreationMode creation,
                                                                   DeleteOnClose deleteOnClose) {
  return outStream(uri, share, creation, deleteOnClose);
}

P<IIOStream> CDiskStreamFactory::tryOpenIOStream(IURI* uri, ShareMode share, CreationMode creation,
                                                 DeleteOnClose deleteOnClose) {
  return ioStream(uri, share, creation, deleteOnClose);
}

P<IResetableIOStream> CDiskStreamFactory::tryOpenResetableIOStream(IURI* uri, ShareMode share,
                                                                   CreationMode creation,
                                                                   DeleteOnClose deleteOnClose) {
  return ioStream(uri, share, creation, deleteOnClose);
}

P<ISeekableIOStream> CDiskStreamFactory::tryOpenSeekableIOStream(IURI* uri, ShareMode share,
                                                                 CreationMode creation,
                                                                 DeleteOnClose deleteOnClose) {
  return ioStream(uri, share, creation, deleteOnClose);
}

}  // namespace win32
}  // namespace quon
