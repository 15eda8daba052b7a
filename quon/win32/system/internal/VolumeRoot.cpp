/*
 * Recognises the root of a volume by skipping the volume's name in the text and accepting nothing
 * but separators after it. isVolumeRoot tries the path as given first, and only when that fails
 * has Windows make it full and puts the result through the same test. GetFullPathNameW does not
 * check that the path exists, so neither does the answer.
 */
#include "quon/win32/system/internal/VolumeRoot.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace quon {
namespace win32 {
namespace internal {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool startsWithTwoSeparators(const std::wstring& path) {
  return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

// |at| moved past the component there and the separators after it.
size_t pastComponent(const std::wstring& path, size_t at) {
  while (at < path.size() && !isSeparator(path[at])) ++at;
  while (at < path.size() && isSeparator(path[at])) ++at;
  return at;
}

// |path| made full; empty when Windows cannot.
std::wstring fullPathOf(const std::wstring& path) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (length == 0) return std::wstring();
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    // A buffer too small makes the call return the size needed with the terminator, so never less
    // than the current size; success returns the length without it.
    buffer.resize(length);
  }
}

}  // namespace

bool isVolumeRootForm(const std::wstring& path) {
  size_t at = 0;
  int volumeComponents = 0;
  if (startsWithTwoSeparators(path) && path.size() >= 4 && (path[2] == L'?' || path[2] == L'.') &&
      isSeparator(path[3])) {
    // "\\?\C:", "\\?\Volume{...}", or "\\?\UNC\" and a server and share.
    const bool unc =
        path.size() >= 8 && _wcsnicmp(path.c_str() + 4, L"UNC", 3) == 0 && isSeparator(path[7]);
    // In "\\?\UNC\server\share\" the server starts at 8, and two components are skipped; in
    // "\\?\C:\" the drive starts at 4, and one is.
    at = unc ? 8 : 4;
    volumeComponents = unc ? 2 : 1;
  } else if (startsWithTwoSeparators(path)) {
    at = 2;
    volumeComponents = 2;
  } else if (path.size() >= 2 && path[1] == L':') {
    at = 2;
  }
  for (int i = 0; i < volumeComponents; ++i) at = pastComponent(path, at);
  for (; at < path.size(); ++at) {
    if (!isSeparator(path[at])) return false;
  }
  return true;
}

bool isVolumeRoot(const std::wstring& path) {
  if (isVolumeRootForm(path)) return true;
  const std::wstring full = fullPathOf(path);
  return !full.empty() && isVolumeRootForm(full);
}

}  // namespace internal
}  // namespace win32
}  // namespace quon
