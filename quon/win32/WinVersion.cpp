/*
 * Answers version questions by filling a fresh record from the system and comparing it with the
 * wanted numbers. The named predicates pass fixed pairs to the two general tests, which look at
 * the platform as well as the numbers.
 */
#include "quon/win32/WinVersion.h"

#include <windows.h>

namespace quon {
namespace win32 {

namespace {

static_assert(sizeof(OSVERSIONINFOW) == 276, "the record the version calls fill");

OSVERSIONINFOW runningVersion() {
  OSVERSIONINFOW info = {};
  // GetVersionExW reads this size to learn which record it was given, so it must be set before the
  // call.
  info.dwOSVersionInfoSize = sizeof info;
  GetVersionExW(&info);
  return info;
}

}  // namespace

bool isWinNT() { return runningVersion().dwPlatformId == VER_PLATFORM_WIN32_NT; }

bool isWinVersionAtLeast(std::uint32_t ntMajor, std::uint32_t ntMinor, std::uint32_t major9x,
                         std::uint32_t minor9x) {
  OSVERSIONINFOW info = runningVersion();
  bool nt = info.dwPlatformId == VER_PLATFORM_WIN32_NT;
  std::uint32_t major = nt ? ntMajor : major9x;
  std::uint32_t minor = nt ? ntMinor : minor9x;
  // Must come before the comparison: with major 5 and minor kNever, a 6.0 system would otherwise
  // pass on its major alone.
  if (major == kNever || minor == kNever) return false;
  // Differing majors decide alone: 6.0 satisfies 5.1 although its minor is lower.
  if (info.dwMajorVersion != major) return info.dwMajorVersion > major;
  return info.dwMinorVersion >= minor;
}

bool isWinNTVersion(std::uint32_t major, std::uint32_t leastMinor) {
  if (major == kNever || leastMinor == kNever) return false;
  OSVERSIONINFOW info = runningVersion();
  return info.dwPlatformId == VER_PLATFORM_WIN32_NT && info.dwMajorVersion == major &&
         info.dwMinorVersion >= leastMinor;
}

bool isWin2000Or98() { return isWinVersionAtLeast(5, 0, 4, 10); }
bool isWin2000OrME() { return isWinVersionAtLeast(5, 0, 4, 90); }
bool isWin2000() { return isWinVersionAtLeast(5, 0, kNever, kNever); }
bool isWinXP() { return isWinVersionAtLeast(5, 1, kNever, kNever); }
bool isWinVista() { return isWinVersionAtLeast(6, 0, kNever, kNever); }
bool isWin7() { return isWinVersionAtLeast(6, 1, kNever, kNever); }
bool isWin8() { return isWinVersionAtLeast(6, 2, kNever, kNever); }
bool isWinXPExactly() { return isWinNTVersion(5, 1); }

}  // namespace win32
}  // namespace quon
