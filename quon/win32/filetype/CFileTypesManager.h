#ifndef QUON_WIN32_FILETYPE_CFILETYPESMANAGER_H
#define QUON_WIN32_FILETYPE_CFILETYPESMANAGER_H

#include <map>
#include <string>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/Mutex.h"
#include "quon/win32/filetype/CFileType.h"
#include "quon/win32/filetype/FileTypeCalls.h"
#include "quon/win32/filetype/IFileTypesManager.h"

namespace quon {

// The display name of the group type of |perceivedType| (text, image,
// audio, video, compressed and system files); the null string for any
// other kind, which gets no group.
String perceivedTypeGroupName(int perceivedType);

namespace win32 {

// The file-types manager of the library (see IFileTypesManager). The scan
// lists the extension keys of HKEY_CLASSES_ROOT with the shell's name and
// small image-list icon of each, then one group type per perceived kind in
// the order image, audio, video, text, compressed, system (those with
// members only); a group takes the icon of its first member with an
// image-list index of 1 or more, else that of its last. Lookups by
// extension come from the associations (the program and default icons
// for ".exe" and for types without an icon); lookups by URI of folders,
// programs and shortcuts from the shell, per path.
//
// One service for the whole process: each of the three operations holds
// one re-entrant mutex for its whole run, the visitor's calls included
// (Mend: the plain steps take no lock, and two threads' lookups would
// change the cache at once). A
// visitor may use the manager itself, but must not wait for another
// thread that uses it.
class CFileTypesManager : public CObject, public virtual IFileTypesManager {
 public:
  // Over FileTypeCalls::current().
  CFileTypesManager();
  // Over |calls|, for a test that describes a system to this one manager.
  explicit CFileTypesManager(const FileTypeCalls& calls);

  bool enumFileTypes(IFileTypeVisitor* visitor, void* userData) override;
  P<IFileType> getFileTypeForExtension(const String& extension) override;
  P<IFileType> getFileTypeForURI(IURI* uri) override;

 private:
  // The scan; false when the visitor stopped it, which leaves the scanned
  // flag clear.
  bool scan(IFileTypeVisitor* visitor, void* userData);
  // SHGetFileInfoW with the scan's flags into a cleared record.
  bool fileInfo(const wchar_t* path, DWORD attributes, SHFILEINFOW* record);

  Mutex mutex_;
  FileTypeCalls calls_;
  bool scanned_;
  std::vector<P<CFileType>> types_;
  // Perceived type -> indexes into types_, in scan order.
  std::map<int, std::vector<std::size_t>> perceivedIndex_;
  // Lower-case extension or Windows path -> type. Nothing walks it, so
  // UTF-16 unit order serves.
  std::map<std::wstring, P<CFileType>> cache_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FILETYPE_CFILETYPESMANAGER_H
