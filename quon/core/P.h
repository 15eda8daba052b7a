#ifndef QUON_CORE_P_H
#define QUON_CORE_P_H

#include <cstddef>
#include <type_traits>
#include <utility>

#include "quon/core/IBase.h"

namespace quon {

namespace internal {
// Counting always goes through the object's one IBase part.
template <class T>
inline void addRefOf(T* p) {
  static_cast<IBase*>(const_cast<std::remove_const_t<T>*>(p))->addRef();
}
template <class T>
inline void releaseOf(T* p) {
  static_cast<IBase*>(const_cast<std::remove_const_t<T>*>(p))->release();
}
}  // namespace internal

// Counted pointer over the pointee type E (const-qualified for PC).
template <class E>
class TCountedPtr {
 public:
  constexpr TCountedPtr() noexcept : p_(nullptr) {}
  constexpr TCountedPtr(std::nullptr_t) noexcept : p_(nullptr) {}
  // Takes a reference of its own.
  TCountedPtr(E* p) noexcept : p_(p) {
    if (p_) internal::addRefOf(p_);
  }
  TCountedPtr(const TCountedPtr& other) noexcept : TCountedPtr(other.p_) {}
  TCountedPtr(TCountedPtr&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible<U*, E*>::value>>
  TCountedPtr(const TCountedPtr<U>& other) noexcept : TCountedPtr(other.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible<U*, E*>::value>>
  TCountedPtr(TCountedPtr<U>&& other) noexcept : p_(other.detach()) {}
  ~TCountedPtr() {
    if (p_) internal::releaseOf(p_);
  }

  // Hands a new object (count 1) to its first pointer without a further
  // reference.
  static TCountedPtr adopt(E* fresh) noexcept {
    TCountedPtr result;
    result.p_ = fresh;
    return result;
  }

  // The new pointee is referenced before the old one is dropped, so
  // assigning a pointer to itself is safe.
  TCountedPtr& operator=(const TCountedPtr& other) noexcept {
    reset(other.p_);
    return *this;
  }
  // The source is taken and cleared before the old pointee is looked at, so
  // a self-move keeps the object and `p = std::move(p->next)` is safe.
  TCountedPtr& operator=(TCountedPtr&& other) noexcept {
    E* taken = other.p_;
    other.p_ = nullptr;
    E* old = p_;
    p_ = taken;
    if (old) internal::releaseOf(old);
    return *this;
  }
  TCountedPtr& operator=(E* p) noexcept {
    reset(p);
    return *this;
  }
  TCountedPtr& operator=(std::nullptr_t) noexcept {
    reset(nullptr);
    return *this;
  }

  void reset(E* p = nullptr) noexcept {
    if (p) internal::addRefOf(p);
    E* old = p_;
    p_ = p;
    if (old) internal::releaseOf(old);
  }

  // Gives up the reference without dropping it.
  E* detach() noexcept {
    E* p = p_;
    p_ = nullptr;
    return p;
  }

  E* get() const noexcept { return p_; }
  E* operator->() const noexcept { return p_; }
  E& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  bool isNull() const noexcept { return p_ == nullptr; }

 private:
  E* p_;
};

template <class A, class B>
inline bool operator==(const TCountedPtr<A>& a, const TCountedPtr<B>& b) noexcept {
  return a.get() == b.get();
}
template <class A, class B>
inline bool operator!=(const TCountedPtr<A>& a, const TCountedPtr<B>& b) noexcept {
  return a.get() != b.get();
}

// Counted pointer to T.
template <class T>
using P = TCountedPtr<T>;

// Counted pointer with const access to T.
template <class T>
using PC = TCountedPtr<const T>;

}  // namespace quon

#endif  // QUON_CORE_P_H
