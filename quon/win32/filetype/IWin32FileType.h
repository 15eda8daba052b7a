#ifndef QUON_WIN32_FILETYPE_IWIN32FILETYPE_H
#define QUON_WIN32_FILETYPE_IWIN32FILETYPE_H

#include "quon/core/IBase.h"

namespace quon {

// The Windows side of a file type.
class IWin32FileType : public virtual IBase {
 public:
  // Whether this is a group type: all extensions of one perceived kind.
  virtual bool isGroup() = 0;
  // A PERCEIVED_TYPE value (1 text, 2 image, 3 audio, 4 video, 5
  // compressed, 7 system, ...); PERCEIVED_TYPE_UNSPECIFIED (-2) while the
  // system has reported none.
  virtual int getPerceivedType() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_IWIN32FILETYPE_H
