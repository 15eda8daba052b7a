#include "quon/core/Cast.h"

#include "quon/core/errors/CCastError.h"

namespace quon {
namespace internal {

void throwCastError(IBase* object, const std::type_info& type) { throw CCastError(object, type); }

}  // namespace internal
}  // namespace quon
