#ifndef QUON_WIN32_WINVERSION_H
#define QUON_WIN32_WINVERSION_H

#include <cstdint>

namespace quon {
namespace win32 {

// Tests of the running Windows version. Each call asks the system afresh
// (nothing is cached) and compares unsigned; any platform other than NT
// counts as Windows 9x. kNever in a version pair means "never on this
// platform":
//
//   isWinVersionAtLeast(5, 1, kNever, kNever)  // XP or later; never on 9x

constexpr std::uint32_t kNever = 0xFFFFFFFFu;

// Whether the system is of the NT platform.
bool isWinNT();

// Whether the running version is at least |ntMajor|.|ntMinor| on NT, or
// |major9x|.|minor9x| on 9x.
bool isWinVersionAtLeast(std::uint32_t ntMajor, std::uint32_t ntMinor, std::uint32_t major9x,
                         std::uint32_t minor9x);

// Whether the system is NT with exactly |major| as major version and at
// least |leastMinor| as minor; false when either is kNever.
bool isWinNTVersion(std::uint32_t major, std::uint32_t leastMinor);

// The named predicates built on them.
bool isWin2000Or98();   // NT 5.0, or 9x 4.10, or later
bool isWin2000OrME();   // NT 5.0, or 9x 4.90, or later
bool isWin2000();       // NT 5.0 or later
bool isWinXP();         // NT 5.1 or later
bool isWinVista();      // NT 6.0 or later
bool isWin7();          // NT 6.1 or later
bool isWin8();          // NT 6.2 or later
bool isWinXPExactly();  // NT 5.1 or 5.2

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_WINVERSION_H
