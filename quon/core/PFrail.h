#ifndef QUON_CORE_PFRAIL_H
#define QUON_CORE_PFRAIL_H

#include <cstddef>

#include "quon/core/P.h"

namespace quon {

// A pointer that holds its object either counted (strong) or bare (weak),
// chosen each time it is set. A weak entry neither keeps its object alive nor
// learns of its death: whoever stores an object weakly removes the entry
// before the object goes. The default entry is null and strong.
template <class T>
class PFrail {
 public:
  constexpr PFrail() noexcept : p_(nullptr), strong_(true) {}
  PFrail(T* p, bool strong) noexcept : p_(p), strong_(strong) { take(); }
  // A copy holds the object the same way as its source.
  PFrail(const PFrail& other) noexcept : PFrail(other.p_, other.strong_) {}
  PFrail(PFrail&& other) noexcept : p_(other.p_), strong_(other.strong_) {
    other.p_ = nullptr;
    other.strong_ = true;
  }
  ~PFrail() { drop(); }

  PFrail& operator=(const PFrail& other) noexcept {
    set(other.p_, other.strong_);
    return *this;
  }
  // The source is taken and cleared before the old object is let go, as in P.
  PFrail& operator=(PFrail&& other) noexcept {
    T* takenP = other.p_;
    bool takenStrong = other.strong_;
    other.p_ = nullptr;
    other.strong_ = true;
    T* oldP = p_;
    bool oldStrong = strong_;
    p_ = takenP;
    strong_ = takenStrong;
    if (oldP && oldStrong) internal::releaseOf(oldP);
    return *this;
  }

  // Holds |p| with a reference of its own when |strong|, bare otherwise. The
  // new object is taken before the old one is let go, so setting the object
  // an entry already holds is safe.
  void set(T* p, bool strong) noexcept {
    if (p && strong) internal::addRefOf(p);
    T* oldP = p_;
    bool oldStrong = strong_;
    p_ = p;
    strong_ = strong;
    if (oldP && oldStrong) internal::releaseOf(oldP);
  }

  // Drops the reference of a strong entry, then clears the pointer; the
  // entry becomes null and strong.
  void reset() noexcept { set(nullptr, true); }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  bool isStrong() const noexcept { return strong_; }
  bool isNull() const noexcept { return p_ == nullptr; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

 private:
  void take() noexcept {
    if (p_ && strong_) internal::addRefOf(p_);
  }
  void drop() noexcept {
    if (p_ && strong_) internal::releaseOf(p_);
  }

  T* p_;
  bool strong_;
};

}  // namespace quon

#endif  // QUON_CORE_PFRAIL_H
