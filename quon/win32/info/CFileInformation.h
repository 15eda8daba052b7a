#ifndef QUON_WIN32_INFO_CFILEINFORMATION_H
#define QUON_WIN32_INFO_CFILEINFORMATION_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/win32/info/IFileInformation.h"
#include "quon/win32/info/IVersion.h"
#include "quon/win32/time/IFileTimes.h"

namespace quon {

class IURI;

namespace win32 {

// The version resource of a file (strings of its first translation entry),
// with its size and times from the system object. A file without version
// resource gives empty strings and a null version; a missing file raises
// the system object's error for its size.
class CFileInformation : public CObject, public virtual IFileInformation {
 public:
  explicit CFileInformation(const IURI* uri);

  String getCompanyName() override { return strings_[0]; }
  String getLegalCopyright() override { return strings_[1]; }
  String getLegalTrademarks() override { return strings_[2]; }
  String getOriginalFilename() override { return strings_[3]; }
  String getProductName() override { return strings_[4]; }
  String getProductVersion() override { return strings_[5]; }
  String getFileDescription() override { return strings_[6]; }
  String getInternalName() override { return strings_[7]; }
  P<IVersion> getFileVersion() override { return version_; }
  std::int64_t getSize() override { return size_; }
  P<IFileTimes> getFileTimes() override { return times_; }

 private:
  void readVersionBlock(const String& path);

  String strings_[8];
  P<IVersion> version_;
  std::int64_t size_ = 0;
  P<IFileTimes> times_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INFO_CFILEINFORMATION_H
