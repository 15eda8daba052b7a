#include "quon/win32/info/CProcessorInformation.h"

#include <windows.h>

#include <cstring>

#include "quon/win32/info/CpuIdCalls.h"

namespace quon {
namespace win32 {

namespace {

// Needs a count below 32, since the mask shifts 1 by it. For 0x000906EA, first 4 and count 4 give
// 14.
int bits(std::uint32_t value, int first, int count) {
  return static_cast<int>((value >> first) & ((1u << count) - 1u));
}

}  // namespace

CProcessorInformation::CProcessorInformation() : vendor_(String::empty()), brand_(String::empty()) {
  const auto cpuId = CpuIdCalls::current().cpuId;

  const CpuIdRegisters leaf0 = cpuId(0, 0);
  char vendor[13] = {};
  std::memcpy(vendor, &leaf0.ebx, 4);
  std::memcpy(vendor + 4, &leaf0.edx, 4);
  std::memcpy(vendor + 8, &leaf0.ecx, 4);
  vendor_ = String::copyLatin1Chars(vendor, 12);
  const std::uint32_t highestBasic = leaf0.eax;

  if (highestBasic >= 1) {
    const CpuIdRegisters leaf1 = cpuId(1, 0);
    stepping_ = bits(leaf1.eax, 0, 4);
    model_ = bits(leaf1.eax, 4, 4);
    family_ = bits(leaf1.eax, 8, 4);
    processorType_ = bits(leaf1.eax, 12, 2);
    extendedModel_ = bits(leaf1.eax, 16, 4);
    extendedFamily_ = bits(leaf1.eax, 20, 8);
    brandIndex_ = bits(leaf1.ebx, 0, 8);
  }
  // Mend: only leaves the processor offers are read (an extended one only
  // below 0x80010000, which a processor without them does not answer):
  // beyond them it answers another leaf's registers, which the plain steps
  // would take for these fields. Leaves whose answers change nothing are
  // not asked.
  if (highestBasic >= 4) {
    const CpuIdRegisters leaf4 = cpuId(4, 0);
    if (bits(leaf4.eax, 4, 4) != 0) coresPerPackage_ = bits(leaf4.eax, 26, 6) + 1;
  }

  const std::uint32_t highestExtended = cpuId(0x80000000u, 0).eax;
  if (highestExtended > 0x80000003u && highestExtended <= 0x8000FFFFu) {
    char brand[49] = {};
    for (std::uint32_t i = 0; i < 3 && 0x80000002u + i <= highestExtended; ++i) {
      const CpuIdRegisters part = cpuId(0x80000002u + i, 0);
      const std::uint32_t words[4] = {part.eax, part.ebx, part.ecx, part.edx};
      std::memcpy(brand + 16 * i, words, 16);
    }
    brand_ = String::copyLatin1(brand);
  }
  if (highestExtended >= 0x80000006u && highestExtended <= 0x8000FFFFu) {
    const CpuIdRegisters leaf = cpuId(0x80000006u, 0);
    l2LineSize_ = bits(leaf.ecx, 0, 8);
    l2Associativity_ = bits(leaf.ecx, 12, 4);
    l2SizeKB_ = bits(leaf.ecx, 16, 16);
  }

  SYSTEM_INFO system;
  GetSystemInfo(&system);
  processorCount_ = static_cast<int>(system.dwNumberOfProcessors);
}

}  // namespace win32
}  // namespace quon
