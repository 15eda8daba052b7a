/*
 * Reads one element and casts it, so a non-string is consumed as well.
 */
#include "quon/core/containers/IEnum.h"

#include "quon/text/IString.h"

namespace quon {

P<IString> nextAsString(IConstEnum& elements) {
  PC<IBase> element = elements.nextConst();
  return P<IString>(const_cast<IString*>(dynamic_cast<const IString*>(element.get())));
}

}  // namespace quon
