#ifndef TESTS_SUPPORT_OWNERS_H
#define TESTS_SUPPORT_OWNERS_H

// Owners of the system's handles, memory and COM objects in the tests, so
// that a failed assertion's early return frees them too.

#include <windows.h>
#include <objbase.h>

#include <memory>
#include <type_traits>

namespace testing_support {

// Frees a |Handle| through |free|, for TOwned.
template <class Handle, auto free>
struct TFreeWith {
  void operator()(Handle handle) const { free(handle); }
};

// Owns a handle of the pointer type |Handle| that |free| frees when the
// owner goes; null is none.
template <class Handle, auto free>
using TOwned = std::unique_ptr<std::remove_pointer_t<Handle>, TFreeWith<Handle, free>>;

// Kernel handles: files, events, threads, processes, snapshots.
using OwnedHandle = TOwned<HANDLE, &CloseHandle>;
// Searches of FindFirstFileW.
using OwnedSearch = TOwned<HANDLE, &FindClose>;
// Keys that the registry opened or created.
using OwnedKey = TOwned<HKEY, &RegCloseKey>;
// Modules that LoadLibraryExW loaded.
using OwnedModule = TOwned<HMODULE, &FreeLibrary>;
// Icons that were made or extracted.
using OwnedIcon = TOwned<HICON, &DestroyIcon>;
// GDI objects: bitmaps, brushes.
template <class T>
using TOwnedGdiObject = TOwned<T, &DeleteObject>;
// Device contexts of CreateCompatibleDC.
using OwnedMemoryDC = TOwned<HDC, &DeleteDC>;
// Memory of the task allocator (item-ID lists, shell strings).
template <class T>
using TOwnedTaskMemory = TOwned<T*, &CoTaskMemFree>;
// Memory that LocalFree frees (CommandLineToArgvW's list).
template <class T>
using TOwnedLocalMemory = TOwned<T*, &LocalFree>;

// Frees memory of the process heap, for TOwnedHeapMemory.
struct ProcessHeapFreer {
  void operator()(void* memory) const { HeapFree(GetProcessHeap(), 0, memory); }
};

// Memory of the process heap (Wine's answers of host paths); null is none.
template <class T>
using TOwnedHeapMemory = std::unique_ptr<T, ProcessHeapFreer>;

// |handle|, or null for INVALID_HANDLE_VALUE, which CreateFileW,
// FindFirstFileW and CreateToolhelp32Snapshot answer for none:
//   const OwnedHandle file(nullForInvalid(CreateFileW(...)));
inline HANDLE nullForInvalid(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// The screen's device context, from GetDC(nullptr), given back when it goes.
class ScopedScreenDC {
 public:
  ScopedScreenDC() : dc_(GetDC(nullptr)) {}
  ~ScopedScreenDC() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScopedScreenDC(const ScopedScreenDC&) = delete;
  ScopedScreenDC& operator=(const ScopedScreenDC&) = delete;

  // Null when there is none.
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// Releases a COM object, for TOwnedCom.
struct ComReleaser {
  void operator()(IUnknown* object) const { object->Release(); }
};

// Owns one reference of a COM object of type |T|; null is none.
template <class T>
using TOwnedCom = std::unique_ptr<T, ComReleaser>;

}  // namespace testing_support

#endif  // TESTS_SUPPORT_OWNERS_H
