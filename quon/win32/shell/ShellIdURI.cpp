#include "quon/win32/shell/ShellIdURI.h"

#include <cstdint>

#include "quon/core/Check.h"
#include "quon/core/errors/CURIFormatError.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"
#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/memory/HexToBytes.h"
#include "quon/text/format/NumberConversion.h"
#include "quon/text/uri/CURI.h"

namespace quon {
namespace win32 {

P<IURI> itemIDListToShellIdURI(const CItemIDList* list, bool folder) {
  String text("shellid:");
  for (LPCITEMIDLIST item = list ? list->getFirstItem() : nullptr; item;
       item = CItemIDList::getNextItem(item)) {
    text += "/";
    text += bytesToHex(item->mkid.abID, item->mkid.cb - 2);
  }
  const bool noItems = !list || !list->getFirstItem();
  // Without items the loop has added no slash, so one is needed even when folder is false. A last
  // item of count 2 already leaves the text ending in "/", which is then not doubled.
  if (noItems || (folder && !text->endsWith("/"))) text += "/";
  return P<IURI>::adopt(new CURI(text));
}

P<CItemIDList> shellIdURIToItemIDList(const IURI* uri) {
  QUON_DCHECK(uri);
  if (!uri->isScheme(String("shellid"))) throw CURITypeNotSupportedError(uri);
  String path = uri->getPath();
  const int fullLength = path->isNull() ? 0 : path->getLength();
  if (fullLength > 1 && path->endsWith("/")) path = path.substring(0, fullLength - 1);
  const int length = path->isNull() ? 0 : path->getLength();

  P<CItemIDList> list = createItemIDList();
  if (length == 0 || path->getChar(0) != '/') throw CURIFormatError(uri);
  if (length == 1) return list;  // "/" alone: the desktop
  P<CMemoryBlock> block = CMemoryBlock::create(0);
  // The end is tested once, before the loop: a "/" at the end starts one
  // more, empty segment.
  for (int at = 1;;) {
    const int slash = path->find(static_cast<unsigned>('/'), at).index;
    const int end = slash < 0 ? length : slash;
    // Mend: the count field is 16 bits; a longer item would wrap it, and
    // the list would no longer say where its items end.
    if (2 + (end - at) / 2 > 0xFFFF) throw CURIFormatError(uri);
    hexToBytes(path.substring(at, end), block.get(), 2);
    const std::uint16_t count = static_cast<std::uint16_t>(block->getSize());
    block->getData()[0] = static_cast<unsigned char>(count & 0xFF);
    block->getData()[1] = static_cast<unsigned char>(count >> 8);
    list->appendItem(reinterpret_cast<LPCITEMIDLIST>(block->getData()));
    if (slash < 0) break;
    at = slash + 1;
  }
  return list;
}

}  // namespace win32
}  // namespace quon
