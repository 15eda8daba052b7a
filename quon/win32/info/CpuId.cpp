/*
 * Keeps one replaceable function pointer through which CPUID is run; getter and setter share it by
 * reference.
 */
#include "quon/win32/info/CpuId.h"

#include <cpuid.h>

namespace quon {
namespace win32 {

namespace {

CpuIdRegisters runCpuId(std::uint32_t leaf, std::uint32_t subLeaf) {
  CpuIdRegisters registers;
  __cpuid_count(leaf, subLeaf, registers.eax, registers.ebx, registers.ecx, registers.edx);
  return registers;
}

// The local static is initialised on first use, so it is ready even during other static
// initialisation.
CpuIdFunction& cpuIdFunction() {
  static CpuIdFunction function = &runCpuId;
  return function;
}

}  // namespace

CpuIdFunction getCpuIdFunction() { return cpuIdFunction(); }

void setCpuIdFunctionForTesting(CpuIdFunction function) {
  cpuIdFunction() = function != nullptr ? function : &runCpuId;
}

}  // namespace win32
}  // namespace quon
