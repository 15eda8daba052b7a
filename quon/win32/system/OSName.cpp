#include "quon/win32/system/OSName.h"

#include "quon/text/format/CStringFormat.h"
#include "quon/win32/internal/BindExport.h"

namespace quon {
namespace win32 {

namespace {

constexpr WORD kX86 = 0;      // PROCESSOR_ARCHITECTURE_INTEL
constexpr WORD kItanium = 6;  // PROCESSOR_ARCHITECTURE_IA64
constexpr WORD kX64 = 9;      // PROCESSOR_ARCHITECTURE_AMD64

struct Edition {
  DWORD productType;
  const wchar_t* text;
};

// GetProductInfo's product types.
constexpr Edition kEditions[] = {
    {1, L"Ultimate Edition"},
    {2, L"Home Basic Edition"},
    {3, L"Home Premium Edition"},
    {4, L"Enterprise Edition"},
    {6, L"Business Edition"},
    {7, L"Standard Edition"},
    {8, L"Datacenter Edition"},
    {9, L"Small Business Server"},
    {10, L"Enterprise Edition"},
    {11, L"Starter Edition"},
    {12, L"Datacenter Edition (core installation)"},
    {13, L"Standard Edition (core installation)"},
    {14, L"Enterprise Edition (core installation)"},
    {15, L"Enterprise Edition for Itanium-based Systems"},
    {17, L"Web Server Edition"},
    {18, L"Cluster Server Edition"},
    {25, L"Small Business Server Premium Edition"},
    {47, L"Starter N Edition"},
    {48, L"Professional"},
    {49, L"Professional N Edition"},
    {66, L"Starter E Edition"},
    {67, L"Home Basic E Edition"},
    {68, L"Premium E Edition"},
    {69, L"Professional E Edition"},
    {70, L"Enterprise E Edition"},
    {71, L"Ultimate E Edition"},
};

// A type missing from the table adds nothing to the name: 48 gives "Professional", 5 gives the
// empty text.
const wchar_t* editionOf(DWORD productType) {
  for (const Edition& edition : kEditions) {
    if (edition.productType == productType) return edition.text;
  }
  return L"";
}

// Windows Server 2003 editions by architecture and suite.
const wchar_t* serverEdition(WORD architecture, DWORD suite) {
  // Within a group the first matching bit wins, so a mask with both the Datacenter and the
  // Enterprise bit gives Datacenter.
  if (architecture == kItanium) {
    if (suite & VER_SUITE_DATACENTER) return L"Datacenter Edition for Itanium-based Systems";
    if (suite & VER_SUITE_ENTERPRISE) return L"Enterprise Edition for Itanium-based Systems";
    return L"";
  }
  if (architecture == kX64) {
    if (suite & VER_SUITE_DATACENTER) return L"Datacenter x64 Edition";
    if (suite & VER_SUITE_ENTERPRISE) return L"Enterprise x64 Edition";
    return L"Standard x64 Edition";
  }
  // Reached by x86 and by architectures without a group of their own.
  if (suite & VER_SUITE_COMPUTE_SERVER) return L"Compute Cluster Edition";
  if (suite & VER_SUITE_DATACENTER) return L"Datacenter Edition";
  if (suite & VER_SUITE_ENTERPRISE) return L"Enterprise Edition";
  if (suite & VER_SUITE_BLADE) return L"Web Edition";
  return L"Standard Edition";
}

// A product name that an edition follows ends in a blank, so the two are simply joined: 6.1 on a
// workstation with product type 48 gives "Windows 7 " and then "Professional".
String productText(const OSNameRecords& records) {
  const OSVERSIONINFOEXW& version = records.version;
  const WORD architecture = records.system.wProcessorArchitecture;
  const bool workstation = version.wProductType == VER_NT_WORKSTATION;
  const DWORD suite = version.wSuiteMask;
  String text = String::empty();
  if (version.dwMajorVersion == 6) {
    if (version.dwMinorVersion == 0) {
      text += workstation ? L"Windows Vista " : L"Windows Server 2008 ";
    } else if (version.dwMinorVersion == 1) {
      text += workstation ? L"Windows 7 " : L"Windows Server 2008 R2 ";
    } else if (version.dwMinorVersion == 2) {
      text += L"Windows 8 ";
    }
    if (records.haveProductType) text += editionOf(records.productType);
  } else if (version.dwMajorVersion == 5 && version.dwMinorVersion == 2) {
    // The order decides: R2 comes before the suite bits, so an R2 system with the storage bit is
    // still named "Windows Server 2003 R2, ".
    if (records.serverR2 != 0) {
      text += L"Windows Server 2003 R2, ";
    } else if (suite & VER_SUITE_STORAGE_SERVER) {
      text += L"Windows Storage Server 2003, ";
    } else if (suite & VER_SUITE_WH_SERVER) {
      text += L"Windows Home Server, ";
    } else if (workstation && architecture == kX64) {
      text += L"Windows XP Professional x64 Edition";
    } else {
      text += L"Windows Server 2003, ";
    }
    if (!workstation) text += serverEdition(architecture, suite);
  } else if (version.dwMajorVersion == 5 && version.dwMinorVersion == 1) {
    text += L"Windows XP ";
    text += (suite & VER_SUITE_PERSONAL) ? L"Home Edition" : L"Professional";
  } else if (version.dwMajorVersion == 5 && version.dwMinorVersion == 0) {
    text += L"Windows 2000 ";
    if (workstation) {
      text += L"Professional";
    } else if (suite & VER_SUITE_DATACENTER) {
      text += L"Datacenter Server";
    } else if (suite & VER_SUITE_ENTERPRISE) {
      text += L"Advanced Server";
    } else {
      text += L"Server";
    }
  }
  // Major version 10 matches no branch and leaves the text empty; composeOSName then joins
  // "Microsoft " and " (build 10240)", hence the two blanks.
  return text;
}

}  // namespace

OSNameRecords readOSNameRecords() {
  OSNameRecords records;
  records.version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
  auto* plain = reinterpret_cast<OSVERSIONINFOW*>(&records.version);
  records.haveVersion = GetVersionExW(plain);
  if (!records.haveVersion) {
    records.version = OSVERSIONINFOEXW();
    records.version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    records.haveVersion = GetVersionExW(plain);
  }
  void(WINAPI * native)(SYSTEM_INFO*);
  internal::bindExport(native, GetModuleHandleA("kernel32.dll"), "GetNativeSystemInfo");
  if (native) {
    native(&records.system);
  } else {
    GetSystemInfo(&records.system);
  }
  records.serverR2 = GetSystemMetrics(SM_SERVERR2);
  if (records.haveVersion && records.version.dwMajorVersion == 6) {
    BOOL(WINAPI * productInfo)(DWORD, DWORD, DWORD, DWORD, DWORD*);
    internal::bindExport(productInfo, GetModuleHandleW(L"kernel32.dll"), "GetProductInfo");
    records.haveProductType =
        productInfo && productInfo(records.version.dwMajorVersion, records.version.dwMinorVersion,
                                   0, 0, &records.productType);
  }
  return records;
}

String composeOSName(const OSNameRecords& records) {
  if (!records.haveVersion) return String(L"unsupported Windows verison.");
  const OSVERSIONINFOEXW& version = records.version;
  if (version.dwPlatformId != VER_PLATFORM_WIN32_NT || version.dwMajorVersion <= 4) {
    return String(L"unsupported Windows verison. (Windows is older than W2000)");
  }
  String text = String(L"Microsoft ") + productText(records);
  // Empty without a service pack; the test keeps a stray blank out of the name.
  if (version.szCSDVersion[0] != 0) {
    text += L" ";
    text += String::copyWide(version.szCSDVersion);
  }
  CStringFormat build(L" (build %d)");
  build.pushInt64(version.dwBuildNumber, false);
  text += build.getString();
  // Versions 5.0 to 5.2 get no ending, nor does Itanium on later ones.
  if (version.dwMajorVersion > 5) {
    const WORD architecture = records.system.wProcessorArchitecture;
    if (architecture == kX64) text += L", 64-bit";
    if (architecture == kX86) text += L", 32-bit";
  }
  return text;
}

// Readiness alone is not enough: NID_READY by itself gives false, NID_READY | NID_INTEGRATED_TOUCH
// gives true.
bool isTouchInputReadyFor(int digitizer) {
  return (digitizer & NID_READY) && (digitizer & (NID_MULTI_INPUT | NID_INTEGRATED_TOUCH));
}

}  // namespace win32
}  // namespace quon
