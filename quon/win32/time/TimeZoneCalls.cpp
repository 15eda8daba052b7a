#include "quon/win32/time/TimeZoneCalls.h"

#include "quon/win32/WinVersion.h"
#include "quon/win32/internal/BindExport.h"

namespace quon {
namespace win32 {

namespace {

TimeZoneCalls lookUp() {
  TimeZoneCalls calls{};
  HMODULE kernel = LoadLibraryW(L"kernel32.dll");
  if (isWinVersionAtLeast(5, 1, kNever, kNever)) {
    internal::bindExport(calls.localToSystem, kernel, "TzSpecificLocalTimeToSystemTime");
  }
  if (isWinNT()) {
    internal::bindExport(calls.systemToLocal, kernel, "SystemTimeToTzSpecificLocalTime");
  }
  return calls;
}

}  // namespace

const TimeZoneCalls& TimeZoneCalls::system() {
  static const TimeZoneCalls calls = lookUp();
  return calls;
}

}  // namespace win32
}  // namespace quon
