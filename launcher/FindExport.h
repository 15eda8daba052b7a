#ifndef LAUNCHER_FINDEXPORT_H
#define LAUNCHER_FINDEXPORT_H

#include <windows.h>

// Export |name| of |module| as its real function type, or null when the
// module lacks it. The detour through void (*)() is the conversion the
// compiler accepts between function types.
template <class Proc>
Proc FindExport(HMODULE module, const char* name) {
  return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

#endif  // LAUNCHER_FINDEXPORT_H
