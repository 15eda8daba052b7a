#ifndef QUON_WIN32_INTERNAL_TCOMPTR_H
#define QUON_WIN32_INTERNAL_TCOMPTR_H

#include <cstddef>
#include <utility>

namespace quon {
namespace win32 {
namespace internal {

// A counted pointer to a COM interface T: holds one reference, released
// when the pointer goes or is reset, on every way out of a scope. Copies
// add a reference of their own. A COM call hands its result out with one
// reference, which the pointer takes over through receive() or adopt():
//
//   TComPtr<IShellFolder> desktop;
//   if (FAILED(SHGetDesktopFolder(desktop.receive()))) return nullptr;
//   TComPtr<IShellIcon> icons;
//   desktop->QueryInterface(IID_IShellIcon, icons.receiveVoid());
template <class T>
class TComPtr {
 public:
  constexpr TComPtr() noexcept : p_(nullptr) {}
  constexpr TComPtr(std::nullptr_t) noexcept : p_(nullptr) {}
  TComPtr(const TComPtr& other) noexcept : p_(other.p_) {
    if (p_) p_->AddRef();
  }
  TComPtr(TComPtr&& other) noexcept : p_(other.detach()) {}
  // Covers copies and moves; the old pointee is released after the new one
  // is held, so assigning a pointer to itself is safe.
  TComPtr& operator=(TComPtr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~TComPtr() { reset(); }

  // Takes over the reference of |p| (may be null) without adding one.
  static TComPtr adopt(T* p) noexcept {
    TComPtr result;
    result.p_ = p;
    return result;
  }

  // Releases the reference held.
  void reset() noexcept {
    if (T* old = std::exchange(p_, nullptr)) old->Release();
  }
  // Gives the reference up without releasing it.
  T* detach() noexcept { return std::exchange(p_, nullptr); }
  // The place for a call's out parameter, the reference held released
  // first; receiveVoid() for the calls that take void** (QueryInterface,
  // BindToObject, GetUIObjectOf).
  T** receive() noexcept {
    reset();
    return &p_;
  }
  void** receiveVoid() noexcept { return reinterpret_cast<void**>(receive()); }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

 private:
  T* p_;
};

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INTERNAL_TCOMPTR_H
