#ifndef QUON_WIN32_INTERNAL_TASKMEMORY_H
#define QUON_WIN32_INTERNAL_TASKMEMORY_H

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include "quon/win32/internal/TComPtr.h"
#include "quon/win32/internal/TScopedHandle.h"

namespace quon {
namespace win32 {
namespace internal {

// Owners of the memory that shell and COM calls hand out (item-ID lists,
// shell strings), each freed by the allocator it came from.

// A block of the COM task allocator (CoTaskMemAlloc), freed with
// CoTaskMemFree:
//
//   TaskMemory<wchar_t> text;
//   if (SUCCEEDED(StrRetToStrW(&name, item, text.receive()))) return fromWide(text.get(), -1);
template <class T>
using TaskMemory = TScopedHandle<TNullHandleTraits<T*, &CoTaskMemFree>>;

// The shell's allocator (SHGetMalloc), or null when the shell has none.
inline TComPtr<IMalloc> shellAllocator() {
  // A failed call may leave anything in its out parameter.
  IMalloc* allocator = nullptr;
  if (FAILED(SHGetMalloc(&allocator))) return nullptr;
  return TComPtr<IMalloc>::adopt(allocator);
}

// Frees |block| (may be null) with the shell's allocator; nothing happens
// when the shell has none.
inline void freeShellMemory(void* block) {
  if (const TComPtr<IMalloc> allocator = shellAllocator()) allocator->Free(block);
}

// A block of the shell's allocator, freed with freeShellMemory:
//
//   ShellMemory<ITEMIDLIST> parent(system->splitItemIDList(list, nullptr));
template <class T>
using ShellMemory = TScopedHandle<TNullHandleTraits<T*, &freeShellMemory>>;

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INTERNAL_TASKMEMORY_H
