#ifndef QUON_WIN32_SHELL_SHELLIDURI_H
#define QUON_WIN32_SHELL_SHELLIDURI_H

#include "quon/core/P.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/shell/CItemIDList.h"

namespace quon {
namespace win32 {

// The "shellid" form of an item-ID list: "shellid:", then per item "/" and
// the item's data bytes (its count not written) in lower-case hex; a list
// without items is the path "/".
//
//   items 1F 50 and 2E 00 A1  ->  shellid:/1f50/2e00a1  (folder: .../2e00a1/)
//   null or empty list        ->  shellid:/             (also in folder form)

// With |folder|, one "/" is appended unless the text ends with one.
P<IURI> itemIDListToShellIdURI(const CItemIDList* list, bool folder);

// The inverse, for a URI that is not null: one trailing "/" is dropped, an
// empty segment gives an item of count 2, a lone last digit is ignored, and
// "shellid:/" gives the null list. Raises CURITypeNotSupportedError for
// another scheme, CURIFormatError for a path that does not begin with "/"
// or a segment that would make an item longer than 65535 bytes (its count
// could not hold it), and the hex parser's CParseError for a bad digit.
P<CItemIDList> shellIdURIToItemIDList(const IURI* uri);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SHELL_SHELLIDURI_H
