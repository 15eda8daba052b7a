#ifndef QUON_WIN32_SYSTEM_INTERNAL_VOLUMEROOT_H
#define QUON_WIN32_SYSTEM_INTERNAL_VOLUMEROOT_H

#include <string>

namespace quon {
namespace win32 {
namespace internal {

// Whether |path| is written as the root of a volume: "\" (the current
// drive's), "C:", "C:\", "\\server\share\", and the "\\?\" and "\\.\"
// forms of these ("\\?\C:\", "\\?\UNC\server\share\", "\\?\Volume{...}\"),
// each with or without a final separator, "/" counting as "\". The empty
// path counts too. Reads only the text.
bool isVolumeRootForm(const std::wstring& path);

// Whether |path| names the root of a volume as it is written or once made
// full (GetFullPathNameW against the current folder), so that "." in a
// drive's root, "C:\a\.." and "C:\ " count as well.
bool isVolumeRoot(const std::wstring& path);

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_INTERNAL_VOLUMEROOT_H
