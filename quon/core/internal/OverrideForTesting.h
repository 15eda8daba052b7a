#ifndef QUON_CORE_INTERNAL_OVERRIDEFORTESTING_H
#define QUON_CORE_INTERNAL_OVERRIDEFORTESTING_H

#include <atomic>
#include <utility>

#include "quon/core/Check.h"

namespace quon {
namespace internal {

// The one way a test replaces what the library asks of the system. A seam is
// a type of its own: per area a table of plain function pointers (XxxCalls)
// whose static system() holds the system's functions, looked up once per
// process, and whose static current() is what the library reads; or a flag
// or value the library consults (an enumeration or a small record). An
// object that a test makes for one purpose takes its table as a constructor
// argument instead.
//
// OverrideForTesting<Seam> puts a copy of |replacement| in place for its
// lifetime, then puts back whatever was in place before it, never the
// system's table or nothing: overrides nest and the innermost one wins.
// Overrides of one seam end in the reverse order of their making, as scoped
// objects do. Any thread may read the seam; a thread that reads it must not
// outlive the override it reads.
//
//   struct VolumeCalls {
//     DWORD(WINAPI* getLogicalDriveStrings)(DWORD, LPWSTR);
//     static const VolumeCalls& system();
//     static const VolumeCalls& current() { return currentCalls<VolumeCalls>(); }
//   };
//
//   VolumeCalls calls = VolumeCalls::system();
//   calls.getLogicalDriveStrings = &fakeDriveStrings;
//   {
//     OverrideForTesting<VolumeCalls> fake(calls);
//     CVolumeManager().enumDriveRoots();  // asks fakeDriveStrings
//   }                                     // VolumeCalls::system() again
//
//   OverrideForTesting<ScanLoops> plain(ScanLoops::kPlain);  // a flag
template <class Seam>
class OverrideForTesting {
 public:
  explicit OverrideForTesting(Seam replacement)
      : replacement_(std::move(replacement)),
        previous_(installed_.exchange(&replacement_, std::memory_order_acq_rel)) {}
  ~OverrideForTesting() {
    QUON_DCHECK(installed_.load(std::memory_order_relaxed) == &replacement_);
    installed_.store(previous_, std::memory_order_release);
  }
  OverrideForTesting(const OverrideForTesting&) = delete;
  OverrideForTesting& operator=(const OverrideForTesting&) = delete;

  // The replacement of the innermost live override; null while none lives.
  static const Seam* installed() { return installed_.load(std::memory_order_acquire); }

 private:
  // Constant-initialised: in place before any static constructor runs.
  inline static std::atomic<const Seam*> installed_{nullptr};

  const Seam replacement_;
  const Seam* const previous_;
};

// What a table seam reads: the table of the innermost live override, else
// Calls::system(). Never null.
template <class Calls>
const Calls& currentCalls() {
  const Calls* replacement = OverrideForTesting<Calls>::installed();
  return replacement ? *replacement : Calls::system();
}

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_INTERNAL_OVERRIDEFORTESTING_H
