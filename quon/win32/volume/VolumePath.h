#ifndef QUON_WIN32_VOLUME_VOLUMEPATH_H
#define QUON_WIN32_VOLUME_VOLUMEPATH_H

#include "quon/text/String.h"

namespace quon {
namespace win32 {

// |text| ending with "\": a final "/" becomes "\", a text ending with
// neither gets one.
//
//   withTrailingBackslash("C:/") == "C:\"   withTrailingBackslash("C:") == "C:\"
String withTrailingBackslash(const String& text);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_VOLUME_VOLUMEPATH_H
