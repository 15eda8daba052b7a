#ifndef TESTS_SUPPORT_DIRECTORYLINK_H
#define TESTS_SUPPORT_DIRECTORYLINK_H

#include <string>

namespace testing_support {

// Makes |link| a directory link to |target| (both Windows paths without a
// final separator). Under Wine CreateSymbolicLinkW makes nothing, so the
// host's shell makes it ("ln -s"); Wine then shows the link as a folder
// with FILE_ATTRIBUTE_REPARSE_POINT. Returns whether the link exists.
bool makeDirectoryLink(const std::wstring& link, const std::wstring& target);
// Removes the link itself, never what it points to.
bool removeDirectoryLink(const std::wstring& link);

// A drive letter of its own mapped onto a folder while the object lives, so
// that "\" of a process whose current folder is on it is that folder. On
// Windows DefineDosDeviceW maps it; Wine reads drive letters only from the
// links in its prefix's dosdevices folder (a DefineDosDeviceW letter is
// listed but reaches no file), so the host's shell makes such a link there.
// Takes a free letter from D to P (the volume tests take a missing one from
// Q to Y) and removes the mapping when it goes.
class ScopedDriveLetter {
 public:
  // |folder|: a Windows path without a final separator.
  explicit ScopedDriveLetter(const std::wstring& folder);
  ~ScopedDriveLetter();
  ScopedDriveLetter(const ScopedDriveLetter&) = delete;
  ScopedDriveLetter& operator=(const ScopedDriveLetter&) = delete;

  // The drive as "X:", or empty when no letter could be mapped.
  const std::wstring& drive() const { return drive_; }

 private:
  bool map(wchar_t letter, const std::wstring& folder);
  void unmap();

  std::wstring drive_;
  std::string hostLink_;  // under Wine
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_DIRECTORYLINK_H
