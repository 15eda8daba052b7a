#ifndef QUON_CORE_CREFERENCABLE_H
#define QUON_CORE_CREFERENCABLE_H

#include <atomic>
#include <cstdint>

namespace quon {

// The reference count of every library object. A new object starts at 1,
// which its first counted pointer adopts. When a release brings the count to
// 0 it is set to kDestroying, so a reference taken and dropped while the
// destructor runs never brings it back to 0 and the object dies once.
class CReferencable {
 public:
  static constexpr std::int32_t kDestroying = -1000000;

  CReferencable() noexcept : count_(1) {}
  // A copy starts with the count its source has at that moment.
  CReferencable(const CReferencable& other) noexcept
      : count_(other.count_.load(std::memory_order_relaxed)) {}
  CReferencable& operator=(const CReferencable&) = delete;
  virtual ~CReferencable() {}

  virtual void addRef() { count_.fetch_add(1, std::memory_order_relaxed); }

  virtual void release() {
    if (dropReference()) {
      markDestroying();
      destroy();
    }
  }

  // Deletes the object through its virtual destructor.
  virtual void destroy() { delete this; }

  // The current count; for tests and diagnostics only.
  std::int32_t referenceCount() const noexcept { return count_.load(std::memory_order_relaxed); }

 protected:
  // The two halves of release(), for a class that recycles an object whose
  // count reached 0 instead of destroying it: drops one reference and
  // answers whether that was the last; the count then stays 0, so the next
  // counted pointer to the recycled object brings it to 1.
  bool dropReference() noexcept { return count_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
  // After dropReference() answered true, before the object is destroyed.
  void markDestroying() noexcept { count_.store(kDestroying, std::memory_order_relaxed); }
  // Brings a recycled object from 0 to 1 for the one holder that takes it,
  // which nothing else can reach meanwhile: no atomic step is needed.
  void reviveReference() noexcept { count_.store(1, std::memory_order_relaxed); }

 private:
  std::atomic<std::int32_t> count_;
};

}  // namespace quon

#endif  // QUON_CORE_CREFERENCABLE_H
