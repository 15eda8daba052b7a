#ifndef QUON_TEXT_FORMAT_CSTRINGFORMAT_H
#define QUON_TEXT_FORMAT_CSTRINGFORMAT_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/text/String.h"
#include "quon/text/StringPosition.h"
#include "quon/text/internal/TextBuilder.h"

namespace quon {

// A printf-style formatter that takes its arguments one at a time and checks
// each against the field it fills, so that a wrong argument raises
// CInvalidArgError instead of printing garbage. Used once, as a local value:
//
//   CStringFormat format(L"%s%08X%s");
//   format << prefix;
//   format.pushInt64(value, false);
//   format << suffix;
//   String name = format.getString();
//
// A field is "%" [flags " #+-0", at most five] [width: digits or "*"]
// ["." precision: digits or "*"] [length modifier, ignored: h hh l ll L j t
// z I64] conversion: d i o u x X (integer), e E f g G (floating point), c C
// (character), s S (string); "%%" is one "%". Integers are written here, with
// these deliberate differences from C: the sign comes from the push, not the
// letter; x, X and o print the 64 bits unsigned; the zero flag pads also
// with a precision; "#" gives "0x"/"0" also for 0; a negative pushed width
// is 0. Floating-point fields and characters up to 0x7F are printed by
// msvcrt's _snprintf, the platform's own run time, so that every build gives
// the same text.
//
// Every error is a CInvalidArgError; a failed push leaves the field waiting.
class CStringFormat : public CObject {
 public:
  // Raises already when the first field is malformed.
  explicit CStringFormat(const String& format);
  CStringFormat(const CStringFormat&) = delete;
  CStringFormat& operator=(const CStringFormat&) = delete;
  ~CStringFormat() override;

  // Fills a string field.
  void pushString(const String& value);
  CStringFormat& operator<<(const String& value) {
    pushString(value);
    return *this;
  }
  // Fills a pending "*", an integer, floating-point (converted) or character
  // field (low 32 bits as a code point). Push signed 32-bit values
  // sign-extended with |isSigned| true, unsigned ones zero-extended with false.
  void pushInt64(std::int64_t value, bool isSigned);
  // Fills a floating-point field.
  void pushDouble(double value);
  // Fills a character field; a pending "*" or an integer field takes the
  // code point as a signed number.
  void pushChar(unsigned int codePoint);

  // The text, a new string. Raises CInvalidObjectStateError while a field
  // or "*" waits.
  String getString() const;
  String toString() const override { return getString(); }

 private:
  enum FieldType { kNone = 0, kInteger = 1, kFloating = 2, kCharacter = 3, kString = 4 };
  enum class ArgKind { kInteger, kFloating, kCharacter, kString };

  void advance();
  // Parses the field whose "%" stands before unit |at| of the format.
  void parseField(int at);
  // The place of format unit |unit|.
  StringPosition positionOfUnit(int unit) const;
  // Format units [from, to) into the result.
  void appendFormatText(int from, int to);
  // Takes a pending "*" from an integer push; false when none waits. Raises
  // for a pending "*" and another kind of argument.
  bool fillPendingStar(ArgKind kind, std::int64_t value);
  void checkField(ArgKind kind) const;
  void appendInteger(std::uint64_t value, bool isSigned);
  void appendString(const IString& value);
  // Prints |value| (double or int) through the run time with the field's
  // specification and appends the text.
  template <class V>
  void appendRunTime(char conversion, V value, long long scratchBytes);
  void completeField();

  // The format as zero-terminated UTF-16, read unit by unit; plain when it
  // holds no surrogate, so that unit i is code point i.
  String format_;
  const wchar_t* units_;
  int unitCount_;
  bool plain_;
  StringPosition cursor_;
  internal::TextBuilder result_;
  FieldType fieldType_;
  char conversion_;
  bool widthPending_;
  bool precisionPending_;
  int width_;
  int precision_;
  bool zeroFlag_;
  bool minusFlag_;
  bool hashFlag_;
  bool plusFlag_;
  bool spaceFlag_;
  char runTimeSpec_[47];
  int runTimeSpecLength_;
  char* scratch_;
  std::size_t scratchCapacity_;
};

}  // namespace quon

#endif  // QUON_TEXT_FORMAT_CSTRINGFORMAT_H
