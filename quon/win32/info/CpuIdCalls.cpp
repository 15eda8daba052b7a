#include "quon/win32/info/CpuIdCalls.h"

#include <cpuid.h>

namespace quon {
namespace win32 {

namespace {

CpuIdRegisters runCpuId(std::uint32_t leaf, std::uint32_t subLeaf) {
  CpuIdRegisters registers;
  __cpuid_count(leaf, subLeaf, registers.eax, registers.ebx, registers.ecx, registers.edx);
  return registers;
}

// Constant-initialised: the function has a constant address.
constexpr CpuIdCalls kSystemCalls = {&runCpuId};

}  // namespace

const CpuIdCalls& CpuIdCalls::system() { return kSystemCalls; }

}  // namespace win32
}  // namespace quon
