#ifndef QUON_WIN32_INFO_CPUID_H
#define QUON_WIN32_INFO_CPUID_H

#include <cstdint>

namespace quon {
namespace win32 {

struct CpuIdRegisters {
  std::uint32_t eax = 0;
  std::uint32_t ebx = 0;
  std::uint32_t ecx = 0;
  std::uint32_t edx = 0;
};

// Runs CPUID for |leaf| and |subLeaf|. The processor facts read it only
// through here, so that a test can describe a made-up processor.
using CpuIdFunction = CpuIdRegisters (*)(std::uint32_t leaf, std::uint32_t subLeaf);

// The function in use: the instruction itself unless a test replaced it.
CpuIdFunction getCpuIdFunction();
// Null puts the instruction back. For tests only; not locked.
void setCpuIdFunctionForTesting(CpuIdFunction function);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INFO_CPUID_H
