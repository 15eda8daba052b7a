/*
 * Compiles the UTF-32 encoding's members over the fixed-width walk, which UTF32Rules takes
 * unchanged.
 */
#include "quon/text/CUTF32CharEncoding.h"

#include "quon/text/internal/TCodecEncodingBodies.h"

namespace quon {
namespace internal {

struct UTF32Rules : TFixedWidthWalk<UTF32Codec> {};

}  // namespace internal

template class internal::TCodecEncoding<internal::UTF32Rules>;

}  // namespace quon
