#include "quon/core/CObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "quon/text/String.h"

namespace quon {

bool CObject::queryCast(const std::type_info&, IBase**, CastNode**) { return true; }

String CObject::toString() const {
  // The run-time type name is mangled with this toolchain.
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string text = status == 0 && plain ? plain : mangled;
  std::free(plain);
  text += " object";
  return String::copyLatin1(text.c_str());
}

}  // namespace quon
