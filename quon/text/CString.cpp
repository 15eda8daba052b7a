/*
 * Holds text as a run of bytes, the encoding that reads them and a stored count of characters.
 * Construction goes through init, or through transcode when the encoding changes, and either way
 * ownsData_ records whether the destructor frees the bytes. A position pairs a character index
 * with a byte offset, and the encoding is asked to translate between them. Substrings point into
 * the same bytes instead of copying them.
 */
#include "quon/text/CString.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <typeinfo>

#include "quon/core/Cast.h"
#include "quon/core/Check.h"
#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/text/CLatin1CharEncoding.h"
#include "quon/text/CStringSlice.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/String.h"
#include "quon/text/StringSize.h"
#include "quon/text/Transcode.h"
#include "quon/text/internal/StringBlock.h"

namespace quon {

CString::CString(const void* data, int byteSize, int length, bool zeroTerminated,
                 ICharEncoding* encoding, int mode)
    : CObject() {
  init(data, byteSize, length, zeroTerminated, encoding, mode);
}

CString::CString(const char* text, int length, int mode) : CObject() {
  // One number serves as byte size and character count, as Latin-1 has one byte per character; -1
  // makes init measure the text.
  init(text, length, length, length == -1, getLatin1Encoding().get(), mode);
}

CString::CString(const IString& source, ICharEncoding* encoding)
    : CObject(),
      data_(nullptr),
      byteSize_(0),
      zeroTerminated_(true),
      ownsData_(false),
      encoding_(encoding),
      length_(0) {
  TranscodedText text = transcode(source, *encoding);
  // The transcoded buffer becomes this string's own, to be freed by the destructor.
  data_ = text.data;
  ownsData_ = true;
  byteSize_ = text.byteSize;
  length_ = text.length;
}

CString::CString(const CString& other) : IString(), CObject() {
  // The copy owns its bytes and is zero-terminated even when |other| only borrows unterminated
  // ones.
  init(other.data_, other.byteSize_, other.length_, other.zeroTerminated_, other.encoding_.get(),
       kCopy);
}

CString::CString(const BlockText& text, ICharEncoding* encoding) : CObject() {
  // Borrowed from the object's own block, which goes with it.
  init(text.data_, text.byteSize_, text.length_, true, encoding, kBorrow);
}

CString::~CString() {
  if (ownsData_) ::operator delete(const_cast<unsigned char*>(data_));
}

void* CString::operator new(std::size_t size) { return ::operator new(size); }

void CString::operator delete(void* block) noexcept { ::operator delete(block); }

// Settles the byte size before anything is copied and counts the characters last. Latin-1 "abc"
// with both sizes -1 measures 3 bytes, gets its zero at offset 3 and counts 3 characters. Without
// a copy, the caller's word on |zeroTerminated| is kept.
void CString::init(const void* data, int byteSize, int length, bool zeroTerminated,
                   ICharEncoding* encoding, int mode) {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  // Measuring reads up to a zero character, so -1 is valid only for terminated data.
  if (byteSize == -1) byteSize = encoding->getZeroTerminatedSize(bytes);
  if (mode == kAdopt || mode == kBorrow) {
    data_ = bytes;
    zeroTerminated_ = zeroTerminated;
  } else {
    const int zeroSize = encoding->getEncodedSize(0);
    const int bufferSize = stringBufferSize(byteSize, zeroSize);
    unsigned char* copy = static_cast<unsigned char*>(::operator new(bufferSize));
    std::memcpy(copy, bytes, static_cast<std::size_t>(byteSize));
    // Encoding the zero writes it in the encoding's own width, two bytes for UTF-16 where Latin-1
    // takes one.
    encoding->encode(0, copy, bufferSize, byteSize);
    data_ = copy;
    zeroTerminated_ = true;
  }
  // Adopted bytes are freed with ::operator delete, so they must come from ::operator new.
  ownsData_ = mode != kBorrow;
  byteSize_ = byteSize;
  encoding_ = encoding;
  length_ = length == -1 ? encoding->countChars(data_, byteSize, 0) : length;
}

P<IString> CString::make(const void* data, int byteSize, int length, bool zeroTerminated,
                         ICharEncoding* encoding, int mode) {
  if (mode == kAdopt) {
    return makeAdopting<CString>(const_cast<void*>(data), data, byteSize, length, zeroTerminated,
                                 encoding, mode);
  }
  if (mode == kBorrow) {
    return P<IString>::adopt(new CString(data, byteSize, length, zeroTerminated, encoding, mode));
  }
  return internal::StringBlock::copy<CString>(*encoding, data, byteSize, length, encoding);
}

void CString::freeAdopted(void* buffer) noexcept { ::operator delete(buffer); }

const IString* CString::bufferOwner() const { return this; }

P<IString> CString::toUTF8(const IString& source) {
  ICharEncoding* utf8 = getUTF8Encoding().get();
  return internal::StringBlock::transcode<CString>(source, *utf8, utf8);
}

P<IString> CString::copy() const {
  return internal::StringBlock::copy<CString>(*encoding_, data_, byteSize_, length_,
                                              encoding_.get());
}

// A literal lives as long as the program, so it can be borrowed.
P<IString> CString::makeEmptyLatin1() { return P<IString>::adopt(new CString("", 0, kBorrow)); }

int CString::compareTo(IBase* other) const {
  // A string of this string's own class has its IString where this one has
  // it, seen from its IBase: the cast would find that part, at a good share
  // of a comparison's cost.
  if (other && typeid(*other) == typeid(*this)) {
    // The distance between the two base parts is fixed for one exact dynamic type, which the
    // typeid test has ensured. If IBase lies 16 bytes behind IString here, stepping back 16 from
    // |other| reaches its IString.
    const std::ptrdiff_t toBase = reinterpret_cast<const char*>(static_cast<const IBase*>(this)) -
                                  reinterpret_cast<const char*>(static_cast<const IString*>(this));
    return compare(reinterpret_cast<const IString*>(reinterpret_cast<const char*>(other) - toBase),
                   0, -1);
  }
  if (const IString* text = probeCast<IString>(other)) return compare(text, 0, -1);
  // Objects that are not strings are ordered by type, so they never compare equal to a string.
  return typeid(*this).before(typeid(*other)) ? -1 : 1;
}

// --- Positions and code points ---------------------------------------------

StringPosition CString::getPosition(int index) const {
  QUON_DCHECK(index >= -1);
  // An index equal to length_ passes: it is the position behind the last character.
  if (index < 0 || index > length_) return StringPosition::END;
  int offset = encoding_->getCharOffset(data_, byteSize_, index);
  if (offset < 0) return StringPosition::END;
  return {index, offset};
}

StringPosition CString::movePosition(StringPosition position, int count) const {
  position = resolveEnd(position);
  int target = position.index + count;
  QUON_DCHECK(target >= 0 && target <= length_);
  if (count > 0) {
    // The encoding sees only the rest of the text, so its answer is relative: from index 4, offset
    // 6, two characters taking 4 bytes lead to index 6, offset 10.
    int step =
        encoding_->getCharOffset(data_ + position.offset, byteSize_ - position.offset, count);
    return {target, position.offset + step};
  }
  // Going back searches again from the start of the text, which also works where the encoding
  // cannot decode backward.
  if (count < 0) return getPosition(target);
  return position;
}

bool CString::canStepBack() const { return encoding_->canDecodeBackward(); }

// Answers 0 and leaves |position| alone at the end or on a failed decode. A zero character in the
// text also gives 0 but moves the position, which tells the two apart.
unsigned int CString::nextChar(StringPosition& position) const {
  if (position.isEnd() || position.index >= length_) return 0;
  unsigned int codePoint = 0;
  int next = encoding_->decodeNext(&codePoint, data_, byteSize_, position.offset);
  if (next < 0) return 0;
  position = {position.index + 1, next};
  return codePoint;
}

unsigned int CString::prevChar(StringPosition& position) const {
  StringPosition from = resolveEnd(position);
  if (from.index == 0) return 0;
  // Tested after the start of the text, so stepping back from index 0 gives 0 in every encoding
  // and does not throw.
  if (!encoding_->canDecodeBackward()) throw CMethodNotImplementedError(String(), nullptr, nullptr);
  unsigned int codePoint = 0;
  int start = encoding_->decodePrevious(&codePoint, data_, byteSize_, from.offset);
  if (start < 0) {
    // Going to the start ends a caller's backward loop instead of leaving it on the same bytes.
    position = StringPosition::START;
    return 0;
  }
  position = {from.index - 1, start};
  return codePoint;
}

unsigned int CString::getChar(int index) const { return getChar(getPosition(index)); }

unsigned int CString::getChar(StringPosition position) const {
  position = resolveEnd(position);
  unsigned int codePoint = 0;
  return encoding_->decodeNext(&codePoint, data_, byteSize_, position.offset) < 0 ? 0 : codePoint;
}

unsigned int CString::charAt(int index) const {
  // Checked here: getPosition itself takes only indexes of this string.
  if (index < 0 || index >= length_) return 0;
  return getChar(getPosition(index));
}

unsigned int CString::charAt(StringPosition position) const {
  if (position.index < 0 || position.index >= length_) return 0;
  return getChar(position);
}

namespace {

// Both masked halves stay below 2^31, so the hash is never negative as an int. For "ab", 0 becomes
// 97, then (24 ^ 98) ^ 776 = 882.
inline std::uint32_t hashStep(std::uint32_t h, unsigned int codePoint) {
  return (((h >> 2) ^ codePoint) & 0x7FFFFFFF) ^ ((h & 0x0FFFFFFF) << 3);
}

// The hash over |count| code units that are each one code point.
template <class Unit>
std::uint32_t hashUnits(const unsigned char* data, int count) {
  std::uint32_t h = 0;
  for (int i = 0; i < count; ++i) {
    Unit unit;
    // memcpy reads the unit whatever its alignment, since the text may start at any byte.
    std::memcpy(&unit, data + i * static_cast<int>(sizeof(Unit)), sizeof(Unit));
    h = hashStep(h, unit);
  }
  return h;
}

}  // namespace

// All three routes feed the same code points to hashStep, so equal text hashes alike in any
// encoding; a change to one route must be made in the others.
int CString::hashCode() const {
  // Value lists hash every name they look up: Latin-1 text, and UTF-16 text
  // with one unit per code point (no pairs, nothing malformed skipped), are
  // read without decoding.
  const std::uint32_t id = encoding_->getId();
  if (id == CLatin1CharEncoding::kId) {
    return static_cast<int>(hashUnits<unsigned char>(data_, byteSize_));
  }
  // A single surrogate pair has 4 bytes but length 1, so it fails this test and is decoded below.
  if (id == CUTF16CharEncoding::kId && byteSize_ == 2 * length_) {
    return static_cast<int>(hashUnits<std::uint16_t>(data_, length_));
  }
  std::uint32_t h = 0;
  CodePointReader reader(*this);
  while (reader.next()) h = hashStep(h, reader.current());
  return static_cast<int>(h);
}

// --- Substring -------------------------------------------------------------

P<IString> CString::substring(StringPosition from, StringPosition to) const {
  from = resolveEnd(from);
  to = resolveEnd(to);
  QUON_DCHECK(from.index <= to.index && from.offset <= to.offset);
  // The slice reads this string's bytes, so it is also given the object that keeps them.
  return P<IString>::adopt(new CStringSlice(data_ + from.offset, to.offset - from.offset,
                                            to.index - from.index, encoding_.get(), bufferOwner()));
}

P<IString> CString::substring(int from, int to) const {
  // An end of -1 becomes END and so means the end of the text: (2, -1) on five characters gives
  // the last three.
  return substring(getPosition(from), getPosition(to));
}

// --- Properties ------------------------------------------------------------

bool CString::isNull() const { return false; }

std::uint32_t CString::getEncodingId() const { return encoding_->getId(); }

bool CString::hasEncodingId(std::uint32_t id) const { return encoding_->getId() == id; }

P<ICharEncoding> CString::getEncoding() const { return encoding_; }

int CString::getLength() const { return length_; }

bool CString::isEmpty() const { return length_ == 0; }

bool CString::isZeroTerminated() const { return zeroTerminated_; }

P<IString> CString::toZeroTerminated() const {
  // The cast is needed because P holds a non-const pointer; the caller gets this same object.
  if (zeroTerminated_) return P<IString>(const_cast<CString*>(this));
  return copy();
}

const void* CString::getData() const { return data_; }

// The terminator is not counted: init writes it behind these bytes.
int CString::getByteSize() const { return byteSize_; }

}  // namespace quon
