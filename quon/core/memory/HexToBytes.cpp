/*
 * Sizes the block before asking for its data pointer, because growing may move the buffer.
 */
#include "quon/core/memory/HexToBytes.h"

#include "quon/text/format/NumberConversion.h"

namespace quon {

void hexToBytes(const String& text, IMemoryBlock* block, int offset) {
  block->setSize(offset + text->getLength() / 2);
  decodeHexPairs(text, block->getData() + offset);
}

}  // namespace quon
