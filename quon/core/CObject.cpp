/*
 * Gives library objects their default cast answer, which leaves both output pointers untouched,
 * and their default text.
 */
#include "quon/core/CObject.h"

#include <string>

#include "quon/core/TypeName.h"
#include "quon/text/String.h"

namespace quon {

bool CObject::queryCast(const std::type_info&, IBase**, CastNode**) { return true; }

String CObject::toString() const {
  return String::copyLatin1((demangledTypeName(typeid(*this)) + " object").c_str());
}

}  // namespace quon
