#ifndef QUON_WIN32_INFO_CPUIDCALLS_H
#define QUON_WIN32_INFO_CPUIDCALLS_H

#include <cstdint>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace win32 {

struct CpuIdRegisters {
  std::uint32_t eax = 0;
  std::uint32_t ebx = 0;
  std::uint32_t ecx = 0;
  std::uint32_t edx = 0;
};

// The processor facts read CPUID only through here, so that a test can
// describe a made-up processor.
struct CpuIdCalls {
  // Runs CPUID for |leaf| and |subLeaf|.
  CpuIdRegisters (*cpuId)(std::uint32_t leaf, std::uint32_t subLeaf);

  // The instruction itself.
  static const CpuIdCalls& system();
  // The table of the innermost OverrideForTesting<CpuIdCalls>, else system().
  static const CpuIdCalls& current() { return quon::internal::currentCalls<CpuIdCalls>(); }
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INFO_CPUIDCALLS_H
