#ifndef BENCHMARKS_WIN32_HANDLES_H
#define BENCHMARKS_WIN32_HANDLES_H

#include <windows.h>

#include <memory>
#include <type_traits>

namespace bench {

// Frees one system handle with |free|, the call that belongs to its kind.
template <class Handle, auto free>
struct HandleFree {
  void operator()(Handle handle) const { free(handle); }
};

// Owns one system handle of a kind whose free call is |free|; null is none.
template <class Handle, auto free>
using Scoped = std::unique_ptr<std::remove_pointer_t<Handle>, HandleFree<Handle, free>>;

using ScopedIcon = Scoped<HICON, &DestroyIcon>;
using ScopedBitmap = Scoped<HBITMAP, &DeleteObject>;
using ScopedMemoryDC = Scoped<HDC, &DeleteDC>;
using ScopedKey = Scoped<HKEY, &RegCloseKey>;
// A text the system allocated with LocalAlloc (FORMAT_MESSAGE_ALLOCATE_BUFFER).
using LocalText = Scoped<wchar_t*, &LocalFree>;

}  // namespace bench

#endif  // BENCHMARKS_WIN32_HANDLES_H
