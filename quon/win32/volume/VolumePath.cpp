/*
 * Settles only the last character of a path: slashes further in stay, and empty text becomes "\".
 */
#include "quon/win32/volume/VolumePath.h"

namespace quon {
namespace win32 {

String withTrailingBackslash(const String& text) {
  if (text->endsWith("\\")) return text;
  if (text->endsWith("/")) return text.substring(0, text->getLength() - 1) + "\\";
  return text + "\\";
}

}  // namespace win32
}  // namespace quon
