#ifndef QUON_WIN32_INTERNAL_TSCOPEDHANDLE_H
#define QUON_WIN32_INTERNAL_TSCOPEDHANDLE_H

#include <utility>

namespace quon {
namespace win32 {
namespace internal {

// Owns one Windows handle of the kind that |Traits| describes and frees it
// when it goes, on every way out of a scope. The traits are a struct of
//
//   using Handle = ...;                     // the handle type
//   static Handle invalid() noexcept;       // the value of "none"
//   static bool isValid(Handle) noexcept;   // whether a value needs freeing
//   static void close(Handle) noexcept;     // frees a valid value
//
// TNullHandleTraits below describes the kinds whose "none" is null. The
// kinds of the library are in ScopedHandles.h and TaskMemory.h:
//
//   ScopedFindHandle search(FindFirstFileW(pattern, &entry));
//   if (!search.isValid()) return false;
//   do { ... } while (FindNextFileW(search.get(), &entry));   // closed here
template <class Traits>
class TScopedHandle {
 public:
  using Handle = typename Traits::Handle;

  TScopedHandle() noexcept : handle_(Traits::invalid()) {}
  // Takes |handle| (an invalid value: none).
  explicit TScopedHandle(Handle handle) noexcept : handle_(handle) {}
  TScopedHandle(TScopedHandle&& other) noexcept : handle_(other.detach()) {}
  TScopedHandle& operator=(TScopedHandle&& other) noexcept {
    reset(other.detach());
    return *this;
  }
  TScopedHandle(const TScopedHandle&) = delete;
  TScopedHandle& operator=(const TScopedHandle&) = delete;
  ~TScopedHandle() { reset(); }

  // Frees the handle held and takes |handle|; taking the one held again
  // keeps it.
  void reset(Handle handle = Traits::invalid()) noexcept {
    if (handle == handle_) return;
    const Handle old = std::exchange(handle_, handle);
    if (Traits::isValid(old)) Traits::close(old);
  }
  // Gives the handle up without freeing it.
  Handle detach() noexcept { return std::exchange(handle_, Traits::invalid()); }
  // The place for a call's out parameter, the handle held freed first:
  //   RegOpenKeyExW(root, name, 0, KEY_READ, key.receive());
  Handle* receive() noexcept {
    reset();
    return &handle_;
  }

  bool isValid() const noexcept { return Traits::isValid(handle_); }
  Handle get() const noexcept { return handle_; }

 private:
  Handle handle_;
};

// The traits of a kind of handle of type |T| whose "none" is null and whose
// handles the call |free| frees:
//
//   using ScopedIcon = TScopedHandle<TNullHandleTraits<HICON, &DestroyIcon>>;
template <class T, auto free>
struct TNullHandleTraits {
  using Handle = T;
  static Handle invalid() noexcept { return nullptr; }
  static bool isValid(Handle handle) noexcept { return handle != nullptr; }
  static void close(Handle handle) noexcept { free(handle); }
};

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INTERNAL_TSCOPEDHANDLE_H
