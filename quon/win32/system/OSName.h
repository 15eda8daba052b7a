#ifndef QUON_WIN32_SYSTEM_OSNAME_H
#define QUON_WIN32_SYSTEM_OSNAME_H

#include <windows.h>

#include "quon/text/String.h"

namespace quon {
namespace win32 {

// What the operating-system name is made of, as the system reports it.
struct OSNameRecords {
  // Whether GetVersionExW answered; with the plain record only, the
  // extended fields of |version| stay 0.
  bool haveVersion = false;
  OSVERSIONINFOEXW version = {};
  // GetNativeSystemInfo, else GetSystemInfo.
  SYSTEM_INFO system = {};
  // GetSystemMetrics(SM_SERVERR2).
  int serverR2 = 0;
  // GetProductInfo of the version, on major version 6 only.
  bool haveProductType = false;
  DWORD productType = 0;
};

// Asks the running system.
OSNameRecords readOSNameRecords();

// The name for |records|, for example
//   "Microsoft Windows 7 Professional Service Pack 1 (build 7601), 64-bit"
// and, for versions it does not know, texts such as
//   "Microsoft  (build 10240), 64-bit" (two blanks) or
//   "unsupported Windows verison." (spelt so).
String composeOSName(const OSNameRecords& records);

// Whether GetSystemMetrics(SM_DIGITIZER) = |digitizer| reports a ready
// digitiser (NID_READY) with multiple input or integrated touch.
bool isTouchInputReadyFor(int digitizer);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_OSNAME_H
