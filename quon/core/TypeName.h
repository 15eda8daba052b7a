#ifndef QUON_CORE_TYPENAME_H
#define QUON_CORE_TYPENAME_H

#include <string>
#include <typeinfo>

namespace quon {

// The undecorated name of |type|, with its namespaces ("quon::CString"):
// this toolchain's type_info::name() is mangled.
std::string demangledTypeName(const std::type_info& type);

}  // namespace quon

#endif  // QUON_CORE_TYPENAME_H
