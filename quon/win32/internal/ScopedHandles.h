#ifndef QUON_WIN32_INTERNAL_SCOPEDHANDLES_H
#define QUON_WIN32_INTERNAL_SCOPEDHANDLES_H

#include <windows.h>

#include "quon/win32/internal/TScopedHandle.h"

namespace quon {
namespace win32 {
namespace internal {

// The kinds of system handle the library owns, each with the call that
// frees it (see TScopedHandle.h).

// Kernel handles (files, threads, mutexes): null and INVALID_HANDLE_VALUE
// both mean none, since Windows calls answer either.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle invalid() noexcept { return nullptr; }
  static bool isValid(Handle handle) noexcept {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
  }
  static void close(Handle handle) noexcept { CloseHandle(handle); }
};
using ScopedHandle = TScopedHandle<KernelHandleTraits>;

// Searches of FindFirstFileW, which answers INVALID_HANDLE_VALUE for none.
struct FindHandleTraits : KernelHandleTraits {
  static Handle invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void close(Handle handle) noexcept { FindClose(handle); }
};
using ScopedFindHandle = TScopedHandle<FindHandleTraits>;

// Registry keys that a call opened or created.
using ScopedRegKey = TScopedHandle<TNullHandleTraits<HKEY, &RegCloseKey>>;

// GDI objects of type |T| (HBITMAP, HBRUSH, ...).
template <class T>
using ScopedGdiObject = TScopedHandle<TNullHandleTraits<T, &DeleteObject>>;

// Icons that were made or extracted (not shared ones of LR_SHARED).
using ScopedIcon = TScopedHandle<TNullHandleTraits<HICON, &DestroyIcon>>;

// Device contexts that CreateCompatibleDC or CreateDC made (not those of
// GetDC, which go back with ReleaseDC).
using ScopedDeviceContext = TScopedHandle<TNullHandleTraits<HDC, &DeleteDC>>;

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INTERNAL_SCOPEDHANDLES_H
