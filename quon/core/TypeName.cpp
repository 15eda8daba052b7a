/*
 * Turns a type_info's mangled name into readable text through the C++ ABI's demangler.
 */
#include "quon/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace quon {

std::string demangledTypeName(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // If demangling fails, the mangled name is used, so the result still identifies the type.
  std::string name = status == 0 && plain ? plain : mangled;
  // The demangler allocates its result with malloc, so it needs free; name is already a copy, and
  // free accepts null.
  std::free(plain);
  return name;
}

}  // namespace quon
