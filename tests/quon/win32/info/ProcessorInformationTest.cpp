#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "quon/core/P.h"
#include "quon/core/internal/OverrideForTesting.h"
#include "quon/win32/info/CProcessorInformation.h"
#include "quon/win32/info/CpuIdCalls.h"
#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace {

using quon::IProcessorInformation;
using quon::P;
using quon::win32::CpuIdRegisters;
using testing_support::CaseLabel;
using testing_support::wide;

// The made-up processor the replaced CPUID describes: registers per
// (leaf, sub-leaf); missing leaves answer zeros. Also records which leaves
// were asked.
std::map<std::pair<std::uint32_t, std::uint32_t>, CpuIdRegisters> g_leaves;
std::map<std::uint32_t, int> g_asked;

// Counts the leaf even when it has no entry, so a forbidden read shows up. It uses find because
// operator[] would add an entry to g_leaves.
CpuIdRegisters fakeCpuId(std::uint32_t leaf, std::uint32_t subLeaf) {
  ++g_asked[leaf];
  auto found = g_leaves.find({leaf, subLeaf});
  return found != g_leaves.end() ? found->second : CpuIdRegisters();
}

// Copies four characters as they lie in memory, so on x86 the first one lands in the lowest byte,
// as CPUID packs its texts. four must have at least 4 readable bytes.
std::uint32_t word(const char* four) {
  std::uint32_t value;
  std::memcpy(&value, four, 4);
  return value;
}

class FakeProcessor {
 public:
  FakeProcessor() : cpuId_(quon::win32::CpuIdCalls{&fakeCpuId}) {
    g_leaves.clear();
    g_asked.clear();
  }

 private:
  quon::internal::OverrideForTesting<quon::win32::CpuIdCalls> cpuId_;
};

// Vendor "TestVendorXY" (EBX, EDX, ECX) and a brand of 48 characters.
void describeBase(std::uint32_t highestBasic, std::uint32_t highestExtended) {
  // The registers are given as EAX, EBX, ECX, EDX, so "orXY" stands before "Vend" here although it
  // comes last in the vendor.
  g_leaves[{0, 0}] = {highestBasic, word("Test"), word("orXY"), word("Vend")};
  g_leaves[{0x80000000u, 0}] = {highestExtended, 0, 0, 0};
  // The text has 35 characters and the rest of the array is zero. Three leaves of 16 bytes cover
  // 48, the third starting at "GHz".
  const char brand[49] = "Made-Up Processor Model 7 @ 1.00GHz";
  for (std::uint32_t i = 0; i < 3; ++i) {
    const char* part = brand + 16 * i;
    g_leaves[{0x80000002u + i, 0}] = {word(part), word(part + 4), word(part + 8), word(part + 12)};
  }
}

TEST(ProcessorInformationTest, MadeUpProcessors) {
  struct Case {
    const char* name;
    std::uint32_t highestBasic;
    std::uint32_t highestExtended;
    std::uint32_t leaf1Eax;
    std::uint32_t leaf1Ebx;
    std::uint32_t leaf4Eax;
    std::uint32_t leaf80000006Ecx;
    const wchar_t* brand;
    int stepping, model, family, type, extModel, extFamily, brandIndex;
    int l2Line, l2Assoc, l2KB, cores;
  } cases[] = {
      {"all leaves", 4, 0x80000008u, 0x0A3B6F5Eu, 0x12345607u, (7u << 26) | (1u << 5) | 1u,
       (1024u << 16) | (6u << 12) | 64u, L"Made-Up Processor Model 7 @ 1.00GHz", 14, 5, 15, 2, 11,
       0xA3, 7, 64, 6, 1024, 8},
      {"brand leaves end at 0x80000003", 4, 0x80000003u, 0x00000F21u, 0, 0, 0, L"", 1, 2, 15, 0, 0,
       0, 0, 0, 0, 0, 0},
      {"leaf 4 without cache type", 4, 0x80000006u, 0, 0, 0xFC000000u, 512u << 16,
       L"Made-Up Processor Model 7 @ 1.00GHz", 0, 0, 0, 0, 0, 0, 0, 0, 0, 512, 0},
      {"leaf 4 beyond the highest basic leaf", 2, 0, 0x00000F21u, 0, (7u << 26) | (1u << 5), 0, L"",
       1, 2, 15, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    FakeProcessor fake;
    describeBase(c.highestBasic, c.highestExtended);
    g_leaves[{1, 0}] = {c.leaf1Eax, c.leaf1Ebx, 0, 0};
    g_leaves[{4, 0}] = {c.leaf4Eax, 0, 0, 0};
    g_leaves[{0x80000006u, 0}] = {0, 0, c.leaf80000006Ecx, 0};
    const P<IProcessorInformation> info =
        P<IProcessorInformation>::adopt(new quon::win32::CProcessorInformation());
    EXPECT_EQ(L"TestVendorXY", wide(info->getVendor()));
    EXPECT_EQ(c.brand, wide(info->getBrand()));
    EXPECT_EQ(c.stepping, info->getStepping());
    EXPECT_EQ(c.model, info->getModel());
    EXPECT_EQ(c.family, info->getFamily());
    EXPECT_EQ(c.type, info->getProcessorType());
    EXPECT_EQ(c.extModel, info->getExtendedModel());
    EXPECT_EQ(c.extFamily, info->getExtendedFamily());
    EXPECT_EQ(c.brandIndex, info->getBrandIndex());
    EXPECT_EQ(c.l2Line, info->getL2CacheLineSize());
    EXPECT_EQ(c.l2Assoc, info->getL2CacheAssociativity());
    EXPECT_EQ(c.l2KB, info->getL2CacheSizeKB());
    EXPECT_EQ(c.cores, info->getCoresPerPackage());
    // Leaves above the highest of their range are never read.
    for (const auto& asked : g_asked) {
      const std::uint32_t leaf = asked.first;
      const std::uint32_t highest = leaf >= 0x80000000u ? c.highestExtended : c.highestBasic;
      if (leaf != 0x80000000u) {
        EXPECT_LE(leaf, highest) << std::hex << leaf;
      }
    }
    ++ran;
  }
  EXPECT_EQ(4, ran);
}

TEST(ProcessorInformationTest, TheRealProcessor) {
  const P<IProcessorInformation> info = quon::getSystem()->createProcessorInformation();
  // The vendor is three registers of four characters.
  EXPECT_EQ(12, info->getVendor()->getLength());
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  EXPECT_EQ(static_cast<int>(system.dwNumberOfProcessors), info->getProcessorCount());
  EXPECT_GT(info->getFamily(), 0);
}

}  // namespace
