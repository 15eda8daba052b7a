#ifndef QUON_CORE_CHECK_H
#define QUON_CORE_CHECK_H

// QUON_DCHECK(condition): states a contract that a header promises its
// callers ("index in 0..count-1", "not null"). It is on in every build that
// has the tests (QUON_CHECKS, set by CMake) and compiles to nothing in the
// shipped programs, where the contracts stay the callers' duty as documented.
// A failed check prints the condition and where it stands, then aborts: a
// broken contract is a bug of the caller, not an error to handle.
//
//   void TFoo::remove(int index) {
//     QUON_DCHECK(index >= 0 && index < count_);
//     ...
//   }

namespace quon {
namespace internal {
[[noreturn]] void checkFailed(const char* condition, const char* file, int line) noexcept;
}  // namespace internal
}  // namespace quon

#if defined(QUON_CHECKS) && QUON_CHECKS
#define QUON_DCHECK(condition)        \
  ((condition) ? static_cast<void>(0) \
               : ::quon::internal::checkFailed(#condition, __FILE__, __LINE__))
#else
// The condition stays compiled (so it cannot rot) but is never evaluated.
#define QUON_DCHECK(condition) static_cast<void>(sizeof(!(condition)))
#endif

#endif  // QUON_CORE_CHECK_H
