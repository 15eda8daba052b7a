#include "quon/text/format/CStringFormat.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/errors/CInvalidObjectStateError.h"
#include "quon/text/Encodings.h"

namespace quon {
namespace {

const char kInvalidFormat[] = "CStringFormat: invalid format string.";
const char kTooManyFlags[] = "CStringFormat: too many field flags specified.";
const char kExpectedWidth[] = "CStringFormat: expected integer value (field width).";
const char kExpectedPrecision[] = "CStringFormat: expected integer value (field precision).";
const char kMismatch[] = "CStringFormat: argument does not match the field's format specification.";
const char kNotComplete[] = "CStringFormat: not all parameters have been pushed in yet.";

// Never returns, which parseField relies on: its default case ends in this call and must not reach
// the code after the switch.
[[noreturn]] void fail(const char* message) {
  throw CInvalidArgError(String(message), String(), nullptr, nullptr);
}

// The largest width or precision: counts above it are saturated, since no
// field can be that wide anyway.
constexpr long long kMaxCount = 0x7FFFFFFF;

// A pushed width or precision: a negative value is 0. Mend: a value above
// kMaxCount is saturated as a count written in digits is; its low 32 bits
// would cut 2^40 to 0 and make 2^31 negative.
int pushedCount(std::int64_t value) {
  return static_cast<int>(value < 0 ? 0 : value > kMaxCount ? kMaxCount : value);
}

// Appends the decimal digits of |value| (not negative) to |spec|.
int writeDecimal(char* spec, int at, int value) {
  // An int has at most ten decimal digits.
  char digits[12];
  int n = 0;
  // The digits come out lowest first and are reversed below; the loop runs at least once so that 0
  // is written as "0".
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (n > 0) spec[at++] = digits[--n];
  return at;
}

// The two decimal digits of every value below 100.
struct DecimalPairs {
  char digits[100][2];
};

constexpr DecimalPairs kDecimalPairs = [] {
  DecimalPairs pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs.digits[i][0] = static_cast<char>('0' + i / 10);
    pairs.digits[i][1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the decimal digits of |value|, the least significant first, none
// for 0; returns their count. Two digits come off per division.
int decimalDigits(std::uint32_t value, char* digits) {
  int count = 0;
  for (; value >= 10; value /= 100) {
    const char* pair = kDecimalPairs.digits[value % 100];
    digits[count++] = pair[1];
    digits[count++] = pair[0];
  }
  if (value > 0) digits[count++] = static_cast<char>('0' + value);
  return count;
}

// Writes the digits of |value| in |base| (8, 10 or 16) from |alphabet|, the
// least significant first, none for 0; returns their count.
int digitsOf(std::uint64_t value, unsigned base, const char* alphabet, char* digits) {
  int count = 0;
  if (base != 10) {
    const int shift = base == 16 ? 4 : 3;
    for (; value != 0; value >>= shift) digits[count++] = alphabet[value & (base - 1)];
    return count;
  }
  // A 64-bit division is a call into the run time on this 32-bit target:
  // nine digits at a time come off in one, the rest in 32 bits.
  while (value > 0xFFFFFFFFu) {
    const int nine = decimalDigits(static_cast<std::uint32_t>(value % 1000000000u), digits + count);
    value /= 1000000000u;
    for (int i = nine; i < 9; ++i) digits[count + i] = '0';
    count += 9;
  }
  return count + decimalDigits(static_cast<std::uint32_t>(value), digits + count);
}

}  // namespace

CStringFormat::CStringFormat(const String& format)
    : format_(String::toWCharString(format)),
      units_(static_cast<const wchar_t*>(format_->getData())),
      unitCount_(format_->getByteSize() / 2),
      plain_(unitCount_ == format_->getLength()),
      cursor_(StringPosition::START),
      result_(getUTF16Encoding(), 2 * unitCount_ + 32),
      fieldType_(kNone),
      conversion_(0),
      widthPending_(false),
      precisionPending_(false),
      width_(-1),
      precision_(-1),
      zeroFlag_(false),
      minusFlag_(false),
      hashFlag_(false),
      plusFlag_(false),
      spaceFlag_(false),
      runTimeSpec_{'%'},
      runTimeSpecLength_(1),
      scratch_(nullptr),
      scratchCapacity_(0) {
  if (format_->isNull()) cursor_ = StringPosition::END;
  advance();
}

CStringFormat::~CStringFormat() { delete[] scratch_; }

// Without plain_ this walks the format from its start, so the cost grows with |unit|.
StringPosition CStringFormat::positionOfUnit(int unit) const {
  if (plain_) return {unit, 2 * unit};
  // Code points as the decoder counts them: a pair is one, a lone
  // surrogate none.
  int index = 0;
  for (int i = 0; i < unit; ++i) {
    const wchar_t c = units_[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < unitCount_ && units_[i + 1] >= 0xDC00 &&
        units_[i + 1] <= 0xDFFF) {
      ++index;
      ++i;
    } else if (c < 0xD800 || c > 0xDFFF) {
      ++index;
    }
  }
  return {index, 2 * unit};
}

void CStringFormat::appendFormatText(int from, int to) {
  if (to <= from) return;
  if (plain_) {
    result_.appendPlainUTF16(units_ + from, to - from);
  } else {
    result_.appendRange(*format_, positionOfUnit(from), positionOfUnit(to));
  }
}

void CStringFormat::advance() {
  if (cursor_.isEnd()) return;
  fieldType_ = kNone;
  widthPending_ = precisionPending_ = false;
  width_ = precision_ = -1;
  zeroFlag_ = minusFlag_ = hashFlag_ = plusFlag_ = spaceFlag_ = false;
  runTimeSpecLength_ = 1;

  auto findPercent = [&](int from) {
    for (int i = from; i < unitCount_; ++i) {
      if (units_[i] == L'%') return i;
    }
    return -1;
  };
  int copyFrom = cursor_.offset / 2;
  int percent = findPercent(copyFrom);
  while (percent >= 0 && percent + 1 < unitCount_ && units_[percent + 1] == L'%') {
    appendFormatText(copyFrom, percent + 1);
    copyFrom = percent + 2;
    percent = findPercent(copyFrom);
  }
  appendFormatText(copyFrom, percent < 0 ? unitCount_ : percent);
  if (percent < 0) {
    cursor_ = StringPosition::END;
    return;
  }
  parseField(percent + 1);
}

void CStringFormat::parseField(int at) {
  // The unit at |at|, 0 past the end.
  auto peek = [&]() -> unsigned int { return at < unitCount_ ? units_[at] : 0; };

  int flags = 0;
  for (unsigned int c = peek();; c = peek()) {
    bool* flag = c == ' '   ? &spaceFlag_
                 : c == '#' ? &hashFlag_
                 : c == '+' ? &plusFlag_
                 : c == '-' ? &minusFlag_
                 : c == '0' ? &zeroFlag_
                            : nullptr;
    if (!flag) break;
    if (++flags > 5) fail(kTooManyFlags);
    *flag = true;
    runTimeSpec_[runTimeSpecLength_++] = static_cast<char>(c);
    ++at;
  }

  // A count of decimal digits, saturated at kMaxCount. Mend: read into an
  // int, as the plain steps read it, a long count would overflow.
  auto readCount = [&]() {
    long long count = 0;
    for (unsigned int c = peek(); c >= '0' && c <= '9'; c = peek()) {
      count = count * 10 + (c - '0');
      if (count > kMaxCount) count = kMaxCount;
      ++at;
    }
    return static_cast<int>(count);
  };
  unsigned int c = peek();
  if (c == '*') {
    widthPending_ = true;
    ++at;
  } else if (c >= '1' && c <= '9') {
    width_ = readCount();
  }
  if (peek() == '.') {
    ++at;
    if (peek() == '*') {
      precisionPending_ = true;
      ++at;
    } else {
      precision_ = readCount();
    }
  }

  c = peek();
  if (c == 'h' || c == 'l') {
    ++at;
    if (peek() == c) ++at;
  } else if (c == 'L' || c == 'j' || c == 't' || c == 'z') {
    ++at;
  } else if (c == 'I') {
    ++at;
    if (peek() != '6') fail(kInvalidFormat);
    ++at;
    if (peek() != '4') fail(kInvalidFormat);
    ++at;
  }

  c = peek();
  switch (c) {
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      fieldType_ = kInteger;
      break;
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G':
      fieldType_ = kFloating;
      break;
    case 'c':
    case 'C':
      fieldType_ = kCharacter;
      break;
    case 's':
    case 'S':
      fieldType_ = kString;
      break;
    default:
      fail(kInvalidFormat);
  }
  conversion_ = static_cast<char>(c);
  cursor_ = positionOfUnit(at + 1);
}

bool CStringFormat::fillPendingStar(ArgKind kind, std::int64_t value) {
  if (!widthPending_ && !precisionPending_) return false;
  const bool integral = kind == ArgKind::kInteger || kind == ArgKind::kCharacter;
  if (widthPending_) {
    if (!integral) fail(kExpectedWidth);
    width_ = pushedCount(value);
    widthPending_ = false;
  } else {
    if (!integral) fail(kExpectedPrecision);
    precision_ = pushedCount(value);
    precisionPending_ = false;
  }
  return true;
}

void CStringFormat::checkField(ArgKind kind) const {
  bool accepted = false;
  switch (fieldType_) {
    case kNone:
      break;
    case kInteger:
      accepted = kind == ArgKind::kInteger || kind == ArgKind::kCharacter;
      break;
    case kFloating:
      accepted = kind == ArgKind::kFloating || kind == ArgKind::kInteger;
      break;
    case kCharacter:
      accepted = kind == ArgKind::kCharacter || kind == ArgKind::kInteger;
      break;
    case kString:
      accepted = kind == ArgKind::kString;
      break;
  }
  if (!accepted) fail(kMismatch);
}

// Must come after the field's text is appended, because advance wipes the width, precision and
// flags that the append methods read.
void CStringFormat::completeField() { advance(); }

void CStringFormat::pushString(const String& value) {
  if (fillPendingStar(ArgKind::kString, 0)) return;
  checkField(ArgKind::kString);
  appendString(*value);
  completeField();
}

void CStringFormat::pushInt64(std::int64_t value, bool isSigned) {
  // As a count, an unsigned value from 2^63 up is large, not negative.
  const std::int64_t count = isSigned || value >= 0 ? value : INT64_MAX;
  if (fillPendingStar(ArgKind::kInteger, count)) return;
  checkField(ArgKind::kInteger);
  switch (fieldType_) {
    case kInteger:
      appendInteger(static_cast<std::uint64_t>(value), isSigned);
      break;
    case kFloating:
      pushDouble(isSigned ? static_cast<double>(value)
                          : static_cast<double>(static_cast<std::uint64_t>(value)));
      return;
    default:
      pushChar(static_cast<std::uint32_t>(value));
      return;
  }
  completeField();
}

void CStringFormat::pushDouble(double value) {
  if (fillPendingStar(ArgKind::kFloating, 0)) return;
  checkField(ArgKind::kFloating);
  // Room for the widest run-time text of the field. Mend: in 64-bit
  // arithmetic, so that a huge width or precision fails the allocation; in
  // the plain int sizing it would wrap into a buffer too small.
  const char c = conversion_;
  const long long b = (c == 'f' || c == 'g' || c == 'G') ? 308 : 1;
  long long bytes = (width_ > b ? width_ : b) + 1 + (precision_ >= 0 ? precision_ : 20) + 21;
  if (c != 'f') bytes += 21;
  appendRunTime(c, value, bytes);
  completeField();
}

void CStringFormat::pushChar(unsigned int codePoint) {
  if (fillPendingStar(ArgKind::kCharacter, static_cast<std::int64_t>(codePoint))) return;
  checkField(ArgKind::kCharacter);
  if (fieldType_ == kInteger) {
    appendInteger(codePoint, true);
  } else if (codePoint <= 0x7F) {
    appendRunTime('c', static_cast<int>(codePoint), (width_ > 1 ? width_ : 1) + 21LL);
  } else {
    // Beyond ASCII the run time would print a code-page byte: a string field.
    appendString(*String::copyUTF32Chars(&codePoint, 1));
  }
  completeField();
}

void CStringFormat::appendInteger(std::uint64_t value, bool isSigned) {
  const char c = conversion_;
  const unsigned base = (c == 'x' || c == 'X') ? 16 : c == 'o' ? 8 : 10;
  if (base != 10) isSigned = false;
  bool negative = false;
  if (isSigned && static_cast<std::int64_t>(value) < 0) {
    negative = true;
    value = 0 - value;  // unsigned: the minimum value negates to itself
  }
  char digits[24];
  const int count =
      digitsOf(value, base, c == 'x' ? "0123456789abcdef" : "0123456789ABCDEF", digits);

  long long n = count;
  if (precision_ < 0) {
    if (n < 1) n = 1;
  } else if (n < precision_) {
    n = precision_;
  }
  char prefix[2] = {0, 0};
  int prefixLength = 0;
  if (hashFlag_ && base == 16) {
    prefix[0] = '0';
    prefix[1] = c;
    prefixLength = 2;
  } else if (hashFlag_ && base == 8) {
    prefix[0] = '0';
    prefixLength = 1;
  }
  char sign = 0;
  if (isSigned) sign = negative ? '-' : plusFlag_ ? '+' : spaceFlag_ ? ' ' : 0;

  const long long fieldLength = (sign ? 1 : 0) + prefixLength + n;
  const long long padding = width_ > fieldLength ? width_ - fieldLength : 0;
  if (padding > 0 && !minusFlag_ && !zeroFlag_) result_.appendRepeated(' ', padding);
  // Sign, prefix, zeros and digits go in as one piece, unless the zeros
  // are many.
  constexpr int kInlineZeros = 32;
  char text[3 + kInlineZeros + 24];
  int length = 0;
  if (sign) text[length++] = sign;
  for (int i = 0; i < prefixLength; ++i) text[length++] = prefix[i];
  const long long zeros = n - count + (padding > 0 && !minusFlag_ && zeroFlag_ ? padding : 0);
  if (zeros > kInlineZeros) {
    result_.appendLatin1(text, length);
    result_.appendRepeated('0', zeros);
    length = 0;
  } else {
    for (long long i = 0; i < zeros; ++i) text[length++] = '0';
  }
  for (int i = count - 1; i >= 0; --i) text[length++] = digits[i];
  result_.appendLatin1(text, length);
  if (padding > 0 && minusFlag_) result_.appendRepeated(' ', padding);
}

void CStringFormat::appendString(const IString& value) {
  const int length = value.getLength();
  const int shown = precision_ >= 0 && length > precision_ ? precision_ : length;
  const int padding = width_ > shown ? width_ - shown : 0;
  const char pad = zeroFlag_ ? '0' : ' ';
  if (!minusFlag_) result_.appendRepeated(pad, padding);
  result_.appendRange(
      value, StringPosition::START,
      shown == length ? StringPosition{length, value.getByteSize()} : value.getPosition(shown));
  if (minusFlag_) result_.appendRepeated(pad, padding);
}

template <class V>
void CStringFormat::appendRunTime(char conversion, V value, long long scratchBytes) {
  // Works on a local index, so runTimeSpecLength_ still marks the end of the flags.
  int at = runTimeSpecLength_;
  if (width_ >= 0) at = writeDecimal(runTimeSpec_, at, width_);
  if (precision_ >= 0) {
    runTimeSpec_[at++] = '.';
    at = writeDecimal(runTimeSpec_, at, precision_);
  }
  runTimeSpec_[at++] = conversion;
  runTimeSpec_[at] = 0;

  // The unsigned comparison also turns away a negative size.
  if (static_cast<unsigned long long>(scratchBytes) > 0x7FFFFFF0ULL) throw std::bad_alloc();
  if (scratchCapacity_ < static_cast<std::size_t>(scratchBytes)) {
    // Allocates before freeing, so that a failed allocation leaves the old buffer and its capacity
    // valid.
    char* grown = new char[static_cast<std::size_t>(scratchBytes)];
    delete[] scratch_;
    scratch_ = grown;
    scratchCapacity_ = static_cast<std::size_t>(scratchBytes);
  }
  // msvcrt's own, not MinGW's replacement: -1 and no terminator when the
  // text does not fit, which the sizing above rules out.
  int written = ::_snprintf(scratch_, scratchCapacity_, runTimeSpec_, value);
  if (written < 0) written = static_cast<int>(scratchCapacity_);
  result_.appendLatin1(scratch_, written);
}

String CStringFormat::getString() const {
  if (fieldType_ != kNone || widthPending_ || precisionPending_)
    throw CInvalidObjectStateError(String(kNotComplete), nullptr, nullptr);
  return result_.finish();
}

}  // namespace quon
