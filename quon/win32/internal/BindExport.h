#ifndef QUON_WIN32_INTERNAL_BINDEXPORT_H
#define QUON_WIN32_INTERNAL_BINDEXPORT_H

#include <windows.h>

#include <type_traits>

namespace quon {
namespace win32 {
namespace internal {

// Sets |slot| to export |name| of |module|, as the slot's own function
// type, or to null when the module lacks it (or is null). The detour through
// void (*)() is the conversion the compiler accepts between function types.
//
//   VolumeCalls calls{};
//   bindExport(calls.findFirstVolume, kernel, "FindFirstVolumeW");
template <class Function>
void bindExport(Function& slot, HMODULE module, const char* name) {
  static_assert(std::is_function_v<std::remove_pointer_t<Function>>,
                "the slot is a function pointer");
  slot =
      module
          ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
          : nullptr;
}

}  // namespace internal
}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_INTERNAL_BINDEXPORT_H
