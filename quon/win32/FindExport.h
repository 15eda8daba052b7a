#ifndef QUON_WIN32_FINDEXPORT_H
#define QUON_WIN32_FINDEXPORT_H

#include <windows.h>

namespace quon {
namespace win32 {

// Export |name| of |module| as its real function type, or null when the
// module lacks it (or is null). The detour through void (*)() is the
// conversion the compiler accepts between function types.
template <class Function>
Function findExport(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_FINDEXPORT_H
