#ifndef TESTS_SUPPORT_DIRECTORYLINK_H
#define TESTS_SUPPORT_DIRECTORYLINK_H

#include <string>

namespace testing_support {

// Makes |link| a directory link to |target| (both Windows paths without a
// final separator). Under Wine CreateSymbolicLinkW makes nothing, so the
// host's shell makes it ("ln -s"); Wine then shows the link as a folder
// with FILE_ATTRIBUTE_REPARSE_POINT. Returns whether the link exists.
bool MakeDirectoryLink(const std::wstring& link, const std::wstring& target);
// Removes the link itself, never what it points to.
bool RemoveDirectoryLink(const std::wstring& link);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_DIRECTORYLINK_H
