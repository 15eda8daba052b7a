/*
 * Builds the Latin-1 encoding on the fixed-width walk and explicitly instantiates its template
 * here.
 */
#include "quon/text/CLatin1CharEncoding.h"

#include "quon/text/internal/TCodecEncodingBodies.h"

namespace quon {
namespace internal {

struct Latin1Rules : TFixedWidthWalk<Latin1Codec> {};

}  // namespace internal

template class internal::TCodecEncoding<internal::Latin1Rules>;

}  // namespace quon
