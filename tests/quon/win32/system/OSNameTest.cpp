#include <windows.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "quon/win32/system/OSName.h"
#include "tests/support/Strings.h"

namespace {

using quon::win32::composeOSName;
using quon::win32::OSNameRecords;

// The three architecture values are those Windows reports in SYSTEM_INFO: 0 is
// PROCESSOR_ARCHITECTURE_INTEL, 6 is PROCESSOR_ARCHITECTURE_IA64 and 9 is
// PROCESSOR_ARCHITECTURE_AMD64.
constexpr WORD kX86 = 0;
constexpr WORD kItanium = 6;
constexpr WORD kX64 = 9;
constexpr BYTE kWorkstation = VER_NT_WORKSTATION;
constexpr BYTE kServer = VER_NT_SERVER;

// One row: the inputs that choose the name, then the full text they must give. The first member
// only labels a failure.
struct Case {
  const char* name;
  DWORD major;
  DWORD minor;
  BYTE productType;
  // A mask of VER_SUITE_ bits. Some rows set two bits to show which one wins.
  WORD suite;
  WORD architecture;
  const wchar_t* servicePack;
  int productInfo;  // -1: GetProductInfo gives nothing
  // Nonzero asks for the R2 name of version 5.2. The 6.1 server row has 0 here and still expects
  // "Server 2008 R2", since there the version alone decides.
  int serverR2;
  const wchar_t* expected;
};

// Builds the records as if the version query had succeeded on an NT platform; a test that needs a
// failed query or another platform changes the result afterwards.
OSNameRecords recordsOf(const Case& test) {
  OSNameRecords records;
  records.haveVersion = true;
  records.version.dwMajorVersion = test.major;
  records.version.dwMinorVersion = test.minor;
  // The same build number for each row, which is why the composed names contain "(build 1234)".
  records.version.dwBuildNumber = 1234;
  records.version.dwPlatformId = VER_PLATFORM_WIN32_NT;
  records.version.wProductType = test.productType;
  records.version.wSuiteMask = test.suite;
  // szCSDVersion holds 128 units and at most 127 are written. wcsncpy fills what is left of the
  // 127 with zeros, so a shorter text is terminated.
  wcsncpy(records.version.szCSDVersion, test.servicePack, 127);
  records.system.wProcessorArchitecture = test.architecture;
  // A productInfo of -1 clears the flag, and the cast below then stores 0xFFFFFFFF, a value that
  // must not be read while the flag is false.
  records.haveProductType = test.productInfo >= 0;
  records.productType = static_cast<DWORD>(test.productInfo);
  records.serverR2 = test.serverR2;
  return records;
}

const Case kCases[] = {
    {"Vista workstation", 6, 0, kWorkstation, 0, kX86, L"", 1, 0,
     L"Microsoft Windows Vista Ultimate Edition (build 1234), 32-bit"},
    {"Server 2008", 6, 0, kServer, 0, kX64, L"Service Pack 2", 8, 0,
     L"Microsoft Windows Server 2008 Datacenter Edition Service Pack 2 (build 1234), 64-bit"},
    {"7 professional", 6, 1, kWorkstation, 0, kX64, L"Service Pack 1", 48, 0,
     L"Microsoft Windows 7 Professional Service Pack 1 (build 1234), 64-bit"},
    {"Server 2008 R2 without GetProductInfo", 6, 1, kServer, 0, kX64, L"", -1, 0,
     L"Microsoft Windows Server 2008 R2  (build 1234), 64-bit"},
    {"7 with a type outside the table", 6, 1, kWorkstation, 0, kX86, L"Service Pack 1", 28, 0,
     L"Microsoft Windows 7  Service Pack 1 (build 1234), 32-bit"},
    {"8 on Itanium", 6, 2, kServer, 0, kItanium, L"", 48, 0,
     L"Microsoft Windows 8 Professional (build 1234)"},
    {"6.3", 6, 3, kWorkstation, 0, kX64, L"", 48, 0,
     L"Microsoft Professional (build 1234), 64-bit"},
    {"above 6", 10, 0, kWorkstation, 0, kX64, L"", -1, 0, L"Microsoft  (build 1234), 64-bit"},
    {"2003 R2", 5, 2, kServer, VER_SUITE_ENTERPRISE, kX86, L"", -1, 1,
     L"Microsoft Windows Server 2003 R2, Enterprise Edition (build 1234)"},
    {"storage server", 5, 2, kServer, VER_SUITE_STORAGE_SERVER, kX86, L"", -1, 0,
     L"Microsoft Windows Storage Server 2003, Standard Edition (build 1234)"},
    {"home server", 5, 2, kServer, VER_SUITE_WH_SERVER, kX86, L"", -1, 0,
     L"Microsoft Windows Home Server, Standard Edition (build 1234)"},
    {"XP x64", 5, 2, kWorkstation, 0, kX64, L"Service Pack 2", -1, 0,
     L"Microsoft Windows XP Professional x64 Edition Service Pack 2 (build 1234)"},
    {"2003 Itanium datacenter", 5, 2, kServer, VER_SUITE_DATACENTER, kItanium, L"", -1, 0,
     L"Microsoft Windows Server 2003, Datacenter Edition for Itanium-based Systems (build 1234)"},
    {"2003 Itanium enterprise", 5, 2, kServer, VER_SUITE_ENTERPRISE, kItanium, L"", -1, 0,
     L"Microsoft Windows Server 2003, Enterprise Edition for Itanium-based Systems (build 1234)"},
    {"2003 Itanium plain", 5, 2, kServer, 0, kItanium, L"", -1, 0,
     L"Microsoft Windows Server 2003,  (build 1234)"},
    {"2003 x64 datacenter", 5, 2, kServer, VER_SUITE_DATACENTER, kX64, L"", -1, 0,
     L"Microsoft Windows Server 2003, Datacenter x64 Edition (build 1234)"},
    {"2003 x64 enterprise", 5, 2, kServer, VER_SUITE_ENTERPRISE, kX64, L"", -1, 0,
     L"Microsoft Windows Server 2003, Enterprise x64 Edition (build 1234)"},
    {"2003 x64 standard", 5, 2, kServer, 0, kX64, L"", -1, 0,
     L"Microsoft Windows Server 2003, Standard x64 Edition (build 1234)"},
    {"2003 compute cluster", 5, 2, kServer, VER_SUITE_COMPUTE_SERVER | VER_SUITE_DATACENTER, kX86,
     L"", -1, 0, L"Microsoft Windows Server 2003, Compute Cluster Edition (build 1234)"},
    {"2003 datacenter", 5, 2, kServer, VER_SUITE_DATACENTER | VER_SUITE_ENTERPRISE, kX86, L"", -1,
     0, L"Microsoft Windows Server 2003, Datacenter Edition (build 1234)"},
    {"2003 web", 5, 2, kServer, VER_SUITE_BLADE, kX86, L"", -1, 0,
     L"Microsoft Windows Server 2003, Web Edition (build 1234)"},
    {"2003 standard", 5, 2, kServer, 0, kX86, L"Service Pack 1", -1, 0,
     L"Microsoft Windows Server 2003, Standard Edition Service Pack 1 (build 1234)"},
    {"XP home", 5, 1, kWorkstation, VER_SUITE_PERSONAL, kX86, L"Service Pack 3", -1, 0,
     L"Microsoft Windows XP Home Edition Service Pack 3 (build 1234)"},
    {"XP professional", 5, 1, kWorkstation, 0, kX86, L"", -1, 0,
     L"Microsoft Windows XP Professional (build 1234)"},
    {"2000 professional", 5, 0, kWorkstation, VER_SUITE_DATACENTER, kX86, L"", -1, 0,
     L"Microsoft Windows 2000 Professional (build 1234)"},
    {"2000 datacenter", 5, 0, kServer, VER_SUITE_DATACENTER, kX86, L"", -1, 0,
     L"Microsoft Windows 2000 Datacenter Server (build 1234)"},
    {"2000 advanced", 5, 0, kServer, VER_SUITE_ENTERPRISE, kX86, L"", -1, 0,
     L"Microsoft Windows 2000 Advanced Server (build 1234)"},
    {"2000 server", 5, 0, kServer, 0, kX86, L"", -1, 0,
     L"Microsoft Windows 2000 Server (build 1234)"},
    {"5.3", 5, 3, kWorkstation, 0, kX86, L"", -1, 0, L"Microsoft  (build 1234)"},
    {"NT 4", 4, 0, kWorkstation, 0, kX86, L"", -1, 0,
     L"unsupported Windows verison. (Windows is older than W2000)"},
};

TEST(OSNameTest, EveryBranchOfTheName) {
  int ran = 0;
  for (const Case& test : kCases) {
    // EXPECT rather than ASSERT, so one wrong name does not hide the rows after it; the row's
    // label tells them apart.
    EXPECT_EQ(testing_support::wide(composeOSName(recordsOf(test))), test.expected) << test.name;
    ++ran;
  }
  // Without this, a table that had become empty would let the test pass with nothing compared.
  EXPECT_GT(ran, 0);
}

// The two changes build on each other, so their order matters.
TEST(OSNameTest, OtherPlatformsAndFailingQueries) {
  OSNameRecords records = recordsOf(kCases[0]);
  // The version stays 6.0, which gives a full name on NT, so the platform alone causes the "older
  // than W2000" text.
  records.version.dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
  EXPECT_EQ(testing_support::wide(composeOSName(records)),
            L"unsupported Windows verison. (Windows is older than W2000)");
  // The platform is still the one set above, yet the shorter text is expected: the missing version
  // must be noticed before the platform is looked at.
  records.haveVersion = false;
  EXPECT_EQ(testing_support::wide(composeOSName(records)), L"unsupported Windows verison.");
}

}  // namespace
