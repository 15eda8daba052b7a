#include "quon/text/Transcode.h"

#include <new>

#include "quon/text/CodePointReader.h"
#include "quon/text/IString.h"

namespace quon {

TranscodedText transcode(const IString& source, const ICharEncoding& target) {
  // Sized exactly in a first pass, filled in a second.
  CodePointReader reader(source);
  int byteSize = 0;
  int length = 0;
  while (reader.next()) {
    int size = target.getEncodedSize(reader.current());
    if (size > 0) {
      byteSize += size;
      ++length;
    }
  }
  int bufferSize = byteSize + target.getEncodedSize(0);
  unsigned char* data = static_cast<unsigned char*>(::operator new(bufferSize));
  reader.seek(StringPosition::START);
  int offset = 0;
  while (reader.next()) offset = target.encode(reader.current(), data, byteSize, offset);
  target.encode(0, data, bufferSize, offset);
  return {data, byteSize, length};
}

}  // namespace quon
