#ifndef QUON_WIN32_INFO_IFILEINFORMATION_H
#define QUON_WIN32_INFO_IFILEINFORMATION_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/String.h"

namespace quon {

class IFileTimes;
class IVersion;

// The version resource, size and times of one file, read when the object
// was made. The texts are empty when the file has no version resource, no
// translation table or no such string.
class IFileInformation : public virtual IBase {
 public:
  virtual String getCompanyName() = 0;
  virtual String getLegalCopyright() = 0;
  virtual String getLegalTrademarks() = 0;
  virtual String getOriginalFilename() = 0;
  virtual String getProductName() = 0;
  virtual String getProductVersion() = 0;
  virtual String getFileDescription() = 0;
  virtual String getInternalName() = 0;
  // Null when the file has no fixed version record.
  virtual P<IVersion> getFileVersion() = 0;
  virtual std::int64_t getSize() = 0;
  virtual P<IFileTimes> getFileTimes() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_INFO_IFILEINFORMATION_H
