/*
 * Pins down how five encodings turn code points into bytes and back: measuring, encoding with a
 * capacity, decoding forward and backward, counting, and the code page conversion. One table of
 * byte sequences feeds both the forward and the backward decoding test, so the two directions are
 * held to the same code points. Further tests compare decoders and counters with each other on
 * generated input instead of fixed answers. The code page results depend on the process-wide
 * LC_CTYPE locale, so the test that changes it has to put "C" back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "quon/core/errors/CMethodNotImplementedError.h"
#include "quon/text/CCPCharEncoding.h"
#include "quon/text/CUTF8CharEncoding.h"
#include "quon/text/Encodings.h"
#include "quon/text/String.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::allEncodings;
using testing_support::Bytes;
using testing_support::CaseLabel;
using testing_support::CodePoints;
using testing_support::hex;

// These helpers return references to the objects behind the accessors, and the tables below store
// them as references. That works because repeated calls give the same object, which
// AccessorsShareOneObject checks.
const ICharEncoding& utf8() { return *getUTF8Encoding(); }
const ICharEncoding& utf16() { return *getUTF16Encoding(); }
const ICharEncoding& utf32() { return *getUTF32Encoding(); }
const ICharEncoding& latin1() { return *getLatin1Encoding(); }
const ICharEncoding& codePage() { return *getCPEncoding(); }

TEST(CharEncodingTest, IdentityOfEachEncoding) {
  struct Case {
    const ICharEncoding& encoding;
    const char* tag;
    const char* name;
    int maxCharSize;
    bool backward;
  } cases[] = {
      {utf8(), "UTF8", "UTF-8", 4, true},         {utf16(), "UF16", "UTF-16", 4, true},
      {utf32(), "UF32", "UTF-32", 4, true},       {latin1(), "LAT1", "Latin-1", 1, true},
      {codePage(), "CDPG", "CodePage", 1, false},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    std::uint32_t id = c.encoding.getId();
    // The id's four bytes, in memory order, spell the tag. The fifth element stays zero and ends
    // the string for EXPECT_STREQ.
    char tag[5] = {};
    std::memcpy(tag, &id, 4);
    EXPECT_STREQ(c.tag, tag);
    EXPECT_STREQ(c.name, c.encoding.getName());
    EXPECT_EQ(c.maxCharSize, c.encoding.getMaxCharSize());
    EXPECT_EQ(c.backward, c.encoding.canDecodeBackward());
  }
}

TEST(CharEncodingTest, AccessorsShareOneObject) {
  for (const auto& choice : allEncodings()) {
    CaseLabel label(choice.name);
    // Other tests compare encodings by pointer, so two calls of one accessor have to give the same
    // object.
    EXPECT_EQ(choice.get().get(), choice.get().get());
    EXPECT_STREQ(choice.name, choice.get()->getName());
  }
}

// The bytes a code point encodes to; an empty list means "not encodable".
struct EncodeCase {
  const char* name;
  const ICharEncoding& encoding;
  unsigned int codePoint;
  Bytes bytes;
};

TEST(CharEncodingTest, EncodesAndMeasuresCodePoints) {
  // Units are stored low byte first. For U+1F600, 0x1F600 - 0x10000 is 0xF600; its upper ten bits
  // 0x3D give the high half 0xD83D and its lower ten bits 0x200 give the low half 0xDE00, hence 3D
  // D8 00 DE.
  const EncodeCase cases[] = {
      {"utf8 ascii", utf8(), 0x41, {0x41}},
      {"utf8 7F", utf8(), 0x7F, {0x7F}},
      {"utf8 80", utf8(), 0x80, {0xC2, 0x80}},
      {"utf8 7FF", utf8(), 0x7FF, {0xDF, 0xBF}},
      {"utf8 800", utf8(), 0x800, {0xE0, 0xA0, 0x80}},
      {"utf8 surrogate", utf8(), 0xD800, {0xED, 0xA0, 0x80}},
      {"utf8 FFFF", utf8(), 0xFFFF, {0xEF, 0xBF, 0xBF}},
      {"utf8 10000", utf8(), 0x10000, {0xF0, 0x90, 0x80, 0x80}},
      {"utf8 10FFFF", utf8(), 0x10FFFF, {0xF4, 0x8F, 0xBF, 0xBF}},
      {"utf8 110000", utf8(), 0x110000, {}},
      {"utf16 ascii", utf16(), 0x41, {0x41, 0x00}},
      {"utf16 FFFF", utf16(), 0xFFFF, {0xFF, 0xFF}},
      {"utf16 high surrogate", utf16(), 0xD800, {}},
      {"utf16 low surrogate", utf16(), 0xDC00, {}},
      {"utf16 10000", utf16(), 0x10000, {0x00, 0xD8, 0x00, 0xDC}},
      {"utf16 1F600", utf16(), 0x1F600, {0x3D, 0xD8, 0x00, 0xDE}},
      {"utf16 10FFFF", utf16(), 0x10FFFF, {0xFF, 0xDB, 0xFF, 0xDF}},
      {"utf16 110000", utf16(), 0x110000, {}},
      {"utf32 ascii", utf32(), 0x41, {0x41, 0, 0, 0}},
      {"utf32 110000", utf32(), 0x110000, {0x00, 0x00, 0x11, 0x00}},
      {"utf32 FFFFFFFF", utf32(), 0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"latin1 E9", latin1(), 0xE9, {0xE9}},
      {"latin1 FF", latin1(), 0xFF, {0xFF}},
      {"latin1 100", latin1(), 0x100, {'?'}},
      {"latin1 euro", latin1(), 0x20AC, {'?'}},
      {"cp zero", codePage(), 0x00, {0x00}},
      {"cp E9", codePage(), 0xE9, {0xE9}},
      {"cp FF", codePage(), 0xFF, {0xFF}},
      {"cp 100", codePage(), 0x100, {}},
      {"cp euro", codePage(), 0x20AC, {}},
      {"cp surrogate", codePage(), 0xD800, {}},
      {"cp 10000", codePage(), 0x10000, {}},
  };
  const int kOffset = 1;  // encode behind a byte that must stay untouched
  for (const EncodeCase& c : cases) {
    CaseLabel label(c.name);
    const int size = static_cast<int>(c.bytes.size());
    // Latin-1 has a size for every code point; the others say 0 for none.
    EXPECT_EQ(size, c.encoding.getEncodedSize(c.codePoint));

    Bytes buffer(8, 0xCC);
    // The third argument is the end of the usable buffer, counted from its start and not from the
    // offset. For U+0800 in UTF-8 it is 1 + 3 = 4, and 4 also comes back as the offset behind the
    // last byte. A code point that cannot be encoded gives the offset back unchanged.
    int end = c.encoding.encode(c.codePoint, buffer.data(), kOffset + size, kOffset);
    EXPECT_EQ(kOffset + size, end);
    EXPECT_EQ(c.bytes, Bytes(buffer.begin() + kOffset, buffer.begin() + kOffset + size));
    EXPECT_EQ(0xCC, buffer[0]);
    // 0xCC fills the buffer beforehand, so a write before the offset or behind the code point
    // shows. The longest form ends at index 4, which leaves this index inside the 8 bytes.
    EXPECT_EQ(0xCC, buffer[kOffset + size]);

    // One byte short: nothing is written and the offset comes back.
    if (size > 0) {
      Bytes tight(8, 0xCC);
      EXPECT_EQ(kOffset, c.encoding.encode(c.codePoint, tight.data(), kOffset + size - 1, kOffset));
      // The whole buffer is compared, so writing the first bytes of a sequence that does not fit
      // counts as a failure too.
      EXPECT_EQ(Bytes(8, 0xCC), tight);
    }
  }
  EXPECT_EQ(static_cast<int>(sizeof(char)), codePointCPBytes(0xE9));
  EXPECT_EQ(0, codePointCPBytes(0x100));
  EXPECT_EQ(1, latin1().getEncodedSize(0x20AC));
}

TEST(CharEncodingTest, Utf8FreeHelpers) {
  struct Case {
    unsigned char lead;
    int length;
  } cases[] = {{0x00, 1}, {0x7F, 1}, {0x80, -1}, {0xBF, -1}, {0xC0, 2},  {0xDF, 2},
               {0xE0, 3}, {0xEF, 3}, {0xF0, 4},  {0xF7, 4},  {0xF8, -1}, {0xFF, -1}};
  // The length comes from the lead byte's bit pattern alone: 0xC0 and 0xF7 get 2 and 4, although
  // the decoder turns down sequences such as C0 80. The cast to int prints a number instead of a
  // raw character.
  for (const Case& c : cases) EXPECT_EQ(c.length, utf8SequenceLength(c.lead)) << int(c.lead);

  unsigned char buffer[4] = {};
  // Not encodable, so the offset 2 comes back. The next call needs exactly the two bytes that are
  // left and returns 4, the capacity.
  EXPECT_EQ(2, utf8Encode(0x110000, buffer, 4, 2));
  EXPECT_EQ(4, utf8Encode(0xE9, buffer, 4, 2));
  EXPECT_EQ(0xC3, buffer[2]);
  EXPECT_EQ(0xA9, buffer[3]);
}

// Forward decoding of a buffer: the code points, and the start offset that
// decodeForward records for each (skipped malformed bytes belong to the
// code point that follows them).
struct DecodeCase {
  const char* name;
  const ICharEncoding& encoding;
  Bytes bytes;
  CodePoints codePoints;
  // In C3 A9 A9 41 the extra A9 is counted to the 'A' behind it, so 'A' is recorded at 2 and not
  // at 3. Malformed bytes at the end belong to no code point and leave no entry. The list has the
  // same length as codePoints.
  std::vector<int> starts;
};

const std::vector<DecodeCase>& decodeCases() {
  static const std::vector<DecodeCase> cases = {
      {"utf8 mixed",
       utf8(),
       {0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80},
       {0x41, 0xE9, 0x20AC, 0x1F600},
       {0, 1, 3, 6}},
      {"utf8 U+0800 and U+10000",
       utf8(),
       {0xE0, 0xA0, 0x80, 0xF0, 0x90, 0x80, 0x80},
       {0x800, 0x10000},
       {0, 3}},
      {"utf8 stray continuations", utf8(), {0x80, 0x80, 0x41}, {0x41}, {0}},
      {"utf8 overlong C0 80", utf8(), {0xC0, 0x80}, {}, {}},
      {"utf8 overlong C1 BF", utf8(), {0xC1, 0xBF}, {}, {}},
      {"utf8 overlong E0 80 80", utf8(), {0xE0, 0x80, 0x80}, {}, {}},
      {"utf8 overlong F0 80 80 80", utf8(), {0xF0, 0x80, 0x80, 0x80}, {}, {}},
      {"utf8 above 10FFFF", utf8(), {0xF4, 0x90, 0x80, 0x80}, {}, {}},
      {"utf8 lead F8", utf8(), {0xF8, 0x88, 0x80, 0x80, 0x80, 0x41}, {0x41}, {0}},
      {"utf8 encoded surrogate", utf8(), {0xED, 0xA0, 0x80}, {0xD800}, {0}},
      {"utf8 truncated at end", utf8(), {0x41, 0xE2, 0x82}, {0x41}, {0}},
      {"utf8 truncated inside", utf8(), {0xE2, 0x82, 0x41}, {0x41}, {0}},
      {"utf8 extra continuation", utf8(), {0xC3, 0xA9, 0xA9, 0x41}, {0xE9, 0x41}, {0, 2}},
      {"utf8 lead before lead", utf8(), {0xC3, 0xE2, 0x82, 0xAC}, {0x20AC}, {0}},
      {"utf16 pair", utf16(), {0x3D, 0xD8, 0x00, 0xDE}, {0x1F600}, {0}},
      {"utf16 lone low", utf16(), {0x00, 0xDE, 0x41, 0x00}, {0x41}, {0}},
      {"utf16 lone high", utf16(), {0x3D, 0xD8, 0x41, 0x00}, {0x41}, {0}},
      {"utf16 high at end", utf16(), {0x41, 0x00, 0x3D, 0xD8}, {0x41}, {0}},
      {"utf16 odd byte", utf16(), {0x41, 0x00, 0x42}, {0x41}, {0}},
      {"utf16 low before pair", utf16(), {0x00, 0xDC, 0x3D, 0xD8, 0x00, 0xDE}, {0x1F600}, {0}},
      {"utf32 any value",
       utf32(),
       {0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0, 0, 0},
       {0xFFFFFFFF, 0x41},
       {0, 4}},
      {"utf32 cut off", utf32(), {0x41, 0, 0, 0, 0x42}, {0x41}, {0}},
      {"latin1 bytes", latin1(), {0xE9, 0x00, 0xFF}, {0xE9, 0x00, 0xFF}, {0, 1, 2}},
      {"cp bytes",
       codePage(),
       {0x41, 0xE9, 0xFF, 0x00, 0x80},
       {0x41, 0xE9, 0xFF, 0x00, 0x80},
       {0, 1, 2, 3, 4}},
  };
  return cases;
}

TEST(CharEncodingTest, DecodesForwardSkippingMalformedBytes) {
  for (const DecodeCase& c : decodeCases()) {
    CaseLabel label(c.name);
    const unsigned char* data = c.bytes.data();
    const int size = static_cast<int>(c.bytes.size());
    // 16 entries are more than the longest row decodes to, so a single call has to reach the end.
    unsigned int codePoints[16];
    int starts[16];
    // Starts at -1 so that a decoder that never sets the count is noticed.
    int count = -1;
    int end = c.encoding.decodeForward(codePoints, 16, &count, data, size, 0, starts);
    EXPECT_EQ(hex(c.codePoints), hex(CodePoints(codePoints, codePoints + count)));
    EXPECT_EQ(c.starts, std::vector<int>(starts, starts + count));
    EXPECT_EQ(count, c.encoding.countChars(data, size, 0));

    // getCharOffset agrees with the recorded starts; past the last code point
    // it gives the offset reached, then -1.
    for (int i = 0; i < count; ++i) EXPECT_EQ(c.starts[i], c.encoding.getCharOffset(data, size, i));
    // Index count is allowed and gives the offset at which decodeForward stopped; one more gives
    // -1. For 41 C3 A9 E2 82 AC F0 9F 98 80 these are indexes 4 and 5, with 10 for the first.
    EXPECT_EQ(end, c.encoding.getCharOffset(data, size, count));
    EXPECT_EQ(-1, c.encoding.getCharOffset(data, size, count + 1));

    // One code point at a time gives the same.
    CodePoints stepped;
    unsigned int codePoint;
    // decodeNext returns the offset behind the code point it read, which is where the next call
    // starts. It returns -1 when no code point is left, also when malformed bytes remain, so the
    // loop ends there.
    for (int p = 0; (p = c.encoding.decodeNext(&codePoint, data, size, p)) != -1;)
      stepped.push_back(codePoint);
    EXPECT_EQ(hex(c.codePoints), hex(stepped));
  }
}

TEST(CharEncodingTest, DecodesBackwardToTheSameCodePoints) {
  for (const DecodeCase& c : decodeCases()) {
    // The code page throws on backward decoding; CodePageCannotStepBack covers that.
    if (!c.encoding.canDecodeBackward()) continue;
    CaseLabel label(c.name);
    const unsigned char* data = c.bytes.data();
    const int size = static_cast<int>(c.bytes.size());
    unsigned int codePoints[16];
    int starts[16];
    int count = -1;
    c.encoding.decodeBackward(codePoints, 16, &count, data, size, size, starts);
    CodePoints backward(codePoints, codePoints + count);
    // Backward decoding gives the last code point first, so the list is turned round before it is
    // compared.
    EXPECT_EQ(hex(c.codePoints), hex(CodePoints(backward.rbegin(), backward.rend())));
    // Each recorded start is where that code point decodes strictly.
    for (int i = 0; i < count; ++i) {
      unsigned int codePoint = 0;
      // Backward starts are exact, unlike the forward ones. In C3 A9 A9 41 going back has to
      // record 3 for 'A', because at 2 there is a stray byte that does not decode strictly.
      EXPECT_NE(-1, c.encoding.decodeStrict(&codePoint, data, size, starts[i]));
      EXPECT_EQ(codePoints[i], codePoint);
    }
  }
}

TEST(CharEncodingTest, ForwardAndBackwardAgreeOnRandomText) {
  // Well-formed text of every encoding that steps back, and arbitrary bytes
  // for the two that have malformed input.
  std::mt19937 random(20130101);
  auto pick = [&](const ICharEncoding& encoding) {
    // One range for each UTF-8 length from 1 to 4 bytes, chosen with equal chance. Drawing from
    // the whole code space would give four-byte sequences nearly every time.
    static const unsigned int ranges[][2] = {
        {0x20, 0x7F}, {0x80, 0x7FF}, {0x800, 0xFFFF}, {0x10000, 0x10FFFF}};
    CodePoints codePoints;
    for (int i = 0; i < 200; ++i) {
      const auto& range = ranges[random() % 4];
      unsigned int codePoint = range[0] + random() % (range[1] - range[0] + 1);
      // The third range contains the surrogates, to which UTF-16 gives size 0, so a text may have
      // fewer than 200 code points.
      if (encoding.getEncodedSize(codePoint) > 0) codePoints.push_back(codePoint);
    }
    return codePoints;
  };
  // Decodes in chunks of 16, so sequences also meet chunk borders. The returned offset is the one
  // thing carried from a call to the next, which makes it the place where a wrong resume point
  // would show.
  auto decodeAll = [](const ICharEncoding& encoding, const Bytes& bytes, bool forward) {
    CodePoints result;
    unsigned int chunk[16];
    int count = 0;
    int size = static_cast<int>(bytes.size());
    int offset = forward ? 0 : size;
    // A full chunk means there may be more; a shorter one means the end was reached. A text of 32
    // code points takes three calls, with counts 16, 16 and 0.
    do {
      offset =
          forward ? encoding.decodeForward(chunk, 16, &count, bytes.data(), size, offset, nullptr)
                  : encoding.decodeBackward(chunk, 16, &count, bytes.data(), size, offset, nullptr);
      result.insert(result.end(), chunk, chunk + count);
    } while (count == 16);
    if (!forward) result = CodePoints(result.rbegin(), result.rend());
    return result;
  };
  for (const ICharEncoding* encoding : {&utf8(), &utf16(), &utf32(), &latin1()}) {
    CaseLabel label(encoding->getName());
    for (int round = 0; round < 20; ++round) {
      CodePoints text = pick(*encoding);
      // Latin-1 has a size for any code point, so pick drops nothing for it. Values above 0xFF
      // would be encoded as '?' and not come back, so they are cut down to one byte first.
      if (encoding == &latin1())
        for (unsigned int& codePoint : text) codePoint &= 0xFF;
      Bytes bytes = testing_support::encodeAll(*encoding, text);
      EXPECT_EQ(hex(text), hex(decodeAll(*encoding, bytes, true)));
      EXPECT_EQ(hex(text), hex(decodeAll(*encoding, bytes, false)));
    }
  }
  for (const ICharEncoding* encoding : {&utf8(), &utf16()}) {
    CaseLabel label(encoding->getName());
    for (int round = 0; round < 200; ++round) {
      // Lengths from 1 to 24 include odd ones, which leave half a unit at the end in UTF-16.
      Bytes bytes(1 + random() % 24);
      for (unsigned char& byte : bytes) {
        // Mostly bytes that start or continue sequences, and surrogates.
        static const unsigned char interesting[] = {0x41, 0x80, 0xA9, 0xBF, 0xC3, 0xD8,
                                                    0xDC, 0xDE, 0xE2, 0xED, 0xF0, 0xF4};
        // Two times out of three a listed byte is taken, otherwise a random one. The 12 has to
        // match the length of the list above.
        byte = random() % 3 ? interesting[random() % 12] : static_cast<unsigned char>(random());
      }
      std::string trace;
      // Writes the bytes as decimal numbers, so a failing input can be rebuilt from the message.
      for (unsigned char byte : bytes) trace += std::to_string(byte) + " ";
      // There is no expected text for arbitrary bytes; the rule tested is that both directions
      // find the same code points.
      EXPECT_EQ(hex(decodeAll(*encoding, bytes, true)), hex(decodeAll(*encoding, bytes, false)))
          << "bytes " << trace;
    }
  }
}

// Single operations at one offset. |result| is the operation's answer; for
// the decoding operations |codePoint| is what they decode.
enum class Op {
  kSizeAt,
  kFindStart,
  kStrict,
  kNext,
  kPreviousOffset,
  kPreviousStrict,
  kPrevious,
};

struct StepCase {
  const char* name;
  const ICharEncoding& encoding;
  Bytes bytes;
  Op op;
  int offset;
  // A byte count for kSizeAt, the offset behind the code point for kStrict and kNext, and the
  // offset where a character starts for the others. -1 means there is none.
  int result;
  // Stays 0 in rows whose operation decodes nothing or fails, where it is not compared.
  unsigned int codePoint;
};

TEST(CharEncodingTest, SingleStepOperations) {
  const Bytes euroA = {0xE2, 0x82, 0xAC, 0x41};              // U+20AC 'A'
  const Bytes broken = {0x41, 0x80, 0x80, 0xC3, 0xA9};       // 'A', two strays, U+00E9
  const Bytes pairA = {0x3D, 0xD8, 0x00, 0xDE, 0x41, 0x00};  // U+1F600 'A'
  const Bytes lowHigh = {0x00, 0xDE, 0x3D, 0xD8};            // lone low, lone high
  // Strict operations look at the given offset alone, the others skip malformed bytes. In broken
  // at offset 1, strict decoding fails, while next passes both strays and reads U+00E9 up to 5.
  // Backward they also differ on a lone high half: from the end of lowHigh the strict step gives
  // 0xD83D at 2, while the skipping one finds nothing and gives -1. From the middle of a pair, the
  // skipping step still reads the whole pair.
  const StepCase cases[] = {
      {"utf8 size of euro", utf8(), euroA, Op::kSizeAt, 0, 3, 0},
      {"utf8 size inside euro", utf8(), euroA, Op::kSizeAt, 1, -1, 0},
      {"utf8 size cut off", utf8(), {0xE2, 0x82}, Op::kSizeAt, 0, -1, 0},
      {"utf8 find start from stray", utf8(), broken, Op::kFindStart, 1, 3, 0},
      {"utf8 find start none", utf8(), {0x80, 0x80}, Op::kFindStart, 0, -1, 0},
      {"utf8 strict malformed", utf8(), broken, Op::kStrict, 1, -1, 0},
      {"utf8 strict at end", utf8(), broken, Op::kStrict, 5, -1, 0},
      {"utf8 next skips strays", utf8(), broken, Op::kNext, 1, 5, 0xE9},
      {"utf8 next over 80 80 41", utf8(), {0x80, 0x80, 0x41}, Op::kNext, 0, 3, 0x41},
      {"utf8 next none left", utf8(), {0x41, 0x80}, Op::kNext, 1, -1, 0},
      {"utf8 previous offset", utf8(), euroA, Op::kPreviousOffset, 3, 0, 0},
      {"utf8 previous offset over strays", utf8(), broken, Op::kPreviousOffset, 3, 0, 0},
      {"utf8 previous offset at start", utf8(), euroA, Op::kPreviousOffset, 0, -1, 0},
      {"utf8 previous strict", utf8(), euroA, Op::kPreviousStrict, 3, 0, 0x20AC},
      {"utf8 previous strict ascii", utf8(), euroA, Op::kPreviousStrict, 4, 3, 0x41},
      {"utf8 previous strict not ending here",
       utf8(),
       {0xC3, 0xA9, 0xA9},
       Op::kPreviousStrict,
       3,
       -1,
       0},
      {"utf8 previous strict stray", utf8(), broken, Op::kPreviousStrict, 3, -1, 0},
      {"utf8 previous skips strays", utf8(), broken, Op::kPrevious, 3, 0, 0x41},
      {"utf8 previous at start", utf8(), broken, Op::kPrevious, 0, -1, 0},
      {"utf16 size of pair", utf16(), pairA, Op::kSizeAt, 0, 4, 0},
      {"utf16 size of lone high", utf16(), lowHigh, Op::kSizeAt, 2, -1, 0},
      {"utf16 find start after lone low",
       utf16(),
       {0x00, 0xDE, 0x41, 0x00},
       Op::kFindStart,
       0,
       2,
       0},
      {"utf16 strict lone low", utf16(), lowHigh, Op::kStrict, 0, -1, 0},
      {"utf16 next skips lone low", utf16(), {0x00, 0xDE, 0x41, 0x00}, Op::kNext, 0, 4, 0x41},
      {"utf16 previous offset of pair", utf16(), pairA, Op::kPreviousOffset, 4, 0, 0},
      {"utf16 previous offset lone high", utf16(), lowHigh, Op::kPreviousOffset, 4, 2, 0},
      {"utf16 previous offset lone low", utf16(), lowHigh, Op::kPreviousOffset, 2, -1, 0},
      {"utf16 previous strict pair", utf16(), pairA, Op::kPreviousStrict, 4, 0, 0x1F600},
      {"utf16 previous strict lone high", utf16(), lowHigh, Op::kPreviousStrict, 4, 2, 0xD83D},
      {"utf16 previous strict lone low", utf16(), lowHigh, Op::kPreviousStrict, 2, -1, 0},
      {"utf16 previous pair", utf16(), pairA, Op::kPrevious, 4, 0, 0x1F600},
      {"utf16 previous pair from its middle", utf16(), pairA, Op::kPrevious, 2, 0, 0x1F600},
      {"utf16 previous skips lone surrogates", utf16(), lowHigh, Op::kPrevious, 4, -1, 0},
      {"utf32 size cut off", utf32(), {0x41, 0, 0}, Op::kSizeAt, 0, -1, 0},
      {"utf32 find start unaligned", utf32(), {1, 2, 3, 4, 5}, Op::kFindStart, 1, 1, 0},
      {"utf32 strict", utf32(), {0xFF, 0xFF, 0xFF, 0xFF}, Op::kStrict, 0, 4, 0xFFFFFFFF},
      {"utf32 previous", utf32(), {0x41, 0, 0, 0, 0x42, 0, 0, 0}, Op::kPrevious, 8, 4, 0x42},
      {"utf32 previous offset short", utf32(), {0x41, 0, 0}, Op::kPreviousOffset, 3, -1, 0},
      {"latin1 next", latin1(), {0xE9}, Op::kNext, 0, 1, 0xE9},
      {"latin1 next at end", latin1(), {0xE9}, Op::kNext, 1, -1, 0},
      {"latin1 find start at end", latin1(), {0xE9}, Op::kFindStart, 1, -1, 0},
      {"latin1 previous strict", latin1(), {0xE9, 0x41}, Op::kPreviousStrict, 1, 0, 0xE9},
      {"latin1 previous at start", latin1(), {0xE9}, Op::kPrevious, 0, -1, 0},
      {"cp strict E9", codePage(), {0xE9}, Op::kStrict, 0, 1, 0xE9},
      {"cp size of zero byte", codePage(), {0x00}, Op::kSizeAt, 0, 1, 0},
      {"cp next at end", codePage(), {0x41}, Op::kNext, 1, -1, 0},
  };
  for (const StepCase& c : cases) {
    CaseLabel label(c.name);
    const unsigned char* data = c.bytes.data();
    const int size = static_cast<int>(c.bytes.size());
    unsigned int codePoint = 0;
    int result = 0;
    bool decodes = false;
    switch (c.op) {
      case Op::kSizeAt:
        result = c.encoding.getCharSizeAt(data, size, c.offset);
        break;
      case Op::kFindStart:
        // The search includes the offset itself and needs a complete character. UTF-32 asks for no
        // alignment: at offset 1 of five bytes four are left, so the answer is 1.
        result = c.encoding.findCharStart(data, size, c.offset);
        break;
      case Op::kPreviousOffset:
        result = c.encoding.getPreviousOffset(data, size, c.offset);
        break;
      case Op::kStrict:
        result = c.encoding.decodeStrict(&codePoint, data, size, c.offset);
        decodes = true;
        break;
      case Op::kNext:
        result = c.encoding.decodeNext(&codePoint, data, size, c.offset);
        decodes = true;
        break;
      case Op::kPreviousStrict:
        result = c.encoding.decodePreviousStrict(&codePoint, data, size, c.offset);
        decodes = true;
        break;
      case Op::kPrevious:
        result = c.encoding.decodePrevious(&codePoint, data, size, c.offset);
        decodes = true;
        break;
    }
    EXPECT_EQ(c.result, result);
    // After -1 the code point is not part of the answer, so it is left out of the comparison.
    if (decodes && result != -1) {
      EXPECT_EQ(c.codePoint, codePoint);
    }
  }
}

// The UTF-16 count skips plain runs with a wide scan: it must still count
// what the decoder decodes, for every mix of plain units, high and low
// halves, with the mix behind a run long enough for the wide loop, an odd
// byte at the end, odd starts and a buffer that is not unit-aligned.
TEST(CharEncodingTest, Utf16CountIsWhatTheDecoderFindsForEveryMixOfHalves) {
  testing_support::forBothLoops([](const char* loops) {
    CaseLabel label(loops);
    const unsigned int alphabet[] = {0x41, 0xD83D, 0xDE00};
    int compared = 0;
    for (int length = 0; length <= 8; ++length) {
      // Three choices per unit make 3 to the power of length mixes, 6561 for length 8 and 9841
      // over the lengths 0 to 8.
      int mixes = 1;
      for (int i = 0; i < length; ++i) mixes *= 3;
      for (int mix = 0; mix < mixes; ++mix) {
        // 13 plain units in front put the mix behind a run; 0 puts it right at the start.
        for (int lead : {0, 13}) {
          Bytes units;
          for (int i = 0; i < lead; ++i) units.insert(units.end(), {0x61, 0});
          // The digits of mix in base 3, lowest first, choose the units. For length 2, mix 5 has
          // the digits 2 and 1, which gives 0xDE00 and then 0xD83D: a lone low half before a lone
          // high one.
          for (int i = 0, m = mix; i < length; ++i, m /= 3) {
            units.push_back(static_cast<unsigned char>(alphabet[m % 3] & 0xFF));
            units.push_back(static_cast<unsigned char>(alphabet[m % 3] >> 8));
          }
          for (int shift : {0, 1}) {
            // The spare byte makes room for the shift. Of the two shifts, one puts the units on an
            // odd address.
            Bytes storage(1 + units.size());
            std::copy(units.begin(), units.end(), storage.begin() + shift);
            const unsigned char* data = storage.data() + shift;
            const int whole = static_cast<int>(units.size());
            for (int size : {whole, whole - 1}) {
              for (int from : {0, 1, 2}) {
                // An empty text makes whole - 1 equal to -1, and this test skips it before the
                // size reaches the encoding.
                if (from > size) continue;
                // Room for more than the 13 + 8 units of the longest text, so the decoder is never
                // stopped by the capacity.
                unsigned int codePoints[32];
                int decoded = -1;
                utf16().decodeForward(codePoints, 32, &decoded, data, size, from, nullptr);
                // The assertion leaves just this call of the lambda, so a first mismatch does not
                // flood the output with the rest of the mixes.
                ASSERT_EQ(decoded, utf16().countChars(data, size, from))
                    << "mix " << mix << " of " << length << " units behind " << lead << ", shift "
                    << shift << ", size " << size << ", from " << from;
                ++compared;
              }
            }
          }
        }
      }
    }
    EXPECT_GT(compared, 0);
  });
}

TEST(CharEncodingTest, CountsAndZeroTerminatedSizes) {
  const unsigned char utf8Text[] = {0x41, 0xC3, 0xA9, 0x80, 0x42, 0};
  const wchar_t wideText[] = {L'a', 0xD83D, 0xDE00, 0xDC00, 0};
  const unsigned int utf32Text[] = {0x41, 0x110000, 0};
  const auto* wide = reinterpret_cast<const unsigned char*>(wideText);
  const auto* units = reinterpret_cast<const unsigned char*>(utf32Text);
  // The size is measured up to the zero and includes malformed bytes, here the stray 0x80.
  // countChars leaves it out and finds 3 code points.
  EXPECT_EQ(5, utf8().getZeroTerminatedSize(utf8Text));
  EXPECT_EQ(3, utf8().countChars(utf8Text, 5, 0));
  EXPECT_EQ(2, utf8().countChars(utf8Text, 5, 1));
  EXPECT_EQ(8, utf16().getZeroTerminatedSize(wide));
  // Of the 8 bytes, 'a' takes 2, the pair 4 and the lone low half 2; the last is not counted,
  // which leaves 2.
  EXPECT_EQ(2, utf16().countChars(wide, 8, 0));
  // The end is a whole zero unit of four bytes. 0x41 already contains three zero bytes, so a
  // search for a single one would stop after the first byte.
  EXPECT_EQ(8, utf32().getZeroTerminatedSize(units));
  EXPECT_EQ(2, utf32().countChars(units, 8, 0));
  // With 7 bytes the second unit is cut off and no longer counts.
  EXPECT_EQ(1, utf32().countChars(units, 7, 0));
  // The same bytes are five characters in Latin-1, where 0xC3, 0xA9 and 0x80 each stand for
  // themselves.
  EXPECT_EQ(5, latin1().getZeroTerminatedSize(utf8Text));
  EXPECT_EQ(4, latin1().countChars(utf8Text, 5, 1));
  EXPECT_EQ(5, codePage().getZeroTerminatedSize(utf8Text));
  EXPECT_EQ(5, codePage().countChars(utf8Text, 5, 0));
  EXPECT_EQ(8, utf32().getCharOffset(units, 8, 2));
  EXPECT_EQ(-1, utf32().getCharOffset(units, 8, 3));
  EXPECT_EQ(3, latin1().getCharOffset(utf8Text, 3, 3));
  EXPECT_EQ(-1, latin1().getCharOffset(utf8Text, 3, 4));
  const unsigned char abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(3, utf8().getCharOffset(abc, 3, 3));
  EXPECT_EQ(-1, utf8().getCharOffset(abc, 3, 4));
}

TEST(CharEncodingTest, ChunkDecodersWithNoRoomDecodeNothing) {
  const unsigned char text[] = {0x41, 0x42, 0x43, 0x44};
  for (const auto& choice : allEncodings()) {
    CaseLabel label(choice.name);
    // An array cannot have zero elements, so there is one entry, and the capacity passed below is
    // 0.
    unsigned int codePoints[1];
    int count = -1;
    // With no room the offset passed in comes back and the count is set to 0, so a caller can tell
    // that no progress was made.
    EXPECT_EQ(2, choice.get()->decodeForward(codePoints, 0, &count, text, 4, 2, nullptr));
    EXPECT_EQ(0, count);
    if (!choice.get()->canDecodeBackward()) continue;
    count = -1;
    EXPECT_EQ(4, choice.get()->decodeBackward(codePoints, 0, &count, text, 4, 4, nullptr));
    EXPECT_EQ(0, count);
  }
}

TEST(CharEncodingTest, CodePageCannotStepBack) {
  const unsigned char text[] = {0x41, 0x42};
  unsigned int codePoint;
  unsigned int codePoints[4];
  int count;
  const ICharEncoding& cp = codePage();
  EXPECT_THROW(cp.getPreviousOffset(text, 2, 2), CMethodNotImplementedError);
  EXPECT_THROW(cp.decodePreviousStrict(&codePoint, text, 2, 2), CMethodNotImplementedError);
  EXPECT_THROW(cp.decodePrevious(&codePoint, text, 2, 2), CMethodNotImplementedError);
  EXPECT_THROW(cp.decodeBackward(codePoints, 4, &count, text, 2, 2, nullptr),
               CMethodNotImplementedError);
  // EXPECT_THROW above has shown that this call throws, so the handler is sure to run. It is
  // written out because EXPECT_THROW does not hand over the exception, which here has to carry a
  // null object and an empty method name.
  try {
    cp.getPreviousOffset(text, 2, 2);
  } catch (const CMethodNotImplementedError& error) {
    EXPECT_EQ(nullptr, error.getObject());
    EXPECT_TRUE(error.getMethod()->isEmpty());
  }
}

TEST(CharEncodingTest, CodePageIsTheCLocaleMapping) {
  // Every byte decodes to the code point of its value and encodes back.
  for (unsigned int value = 0; value < 0x100; ++value) {
    unsigned char byte = static_cast<unsigned char>(value);
    // 0xFFFF is no byte value, so a decoder that leaves it untouched fails for each of the 256
    // values.
    unsigned int codePoint = 0xFFFF;
    ASSERT_EQ(1, codePage().decodeStrict(&codePoint, &byte, 1, 0)) << value;
    ASSERT_EQ(value, codePoint);
    unsigned char out = 0;
    ASSERT_EQ(1, codePage().encode(value, &out, 1, 0)) << value;
    ASSERT_EQ(byte, out);
  }
  unsigned char out = 0x55;
  EXPECT_EQ(0, codePage().encode(0x100, &out, 1, 0));
  // A code point without a form in the code page returns the offset and leaves the byte as it was.
  EXPECT_EQ(0x55, out);
}

// UTF-16 straight into the code page gives what the general conversion
// gives, with the zero behind it and nothing written past it, in the C
// locale and in one with other forms for 0x80-0xFF.
TEST(CharEncodingTest, Utf16ToCodePageGivesTheCodePageStringsText) {
  const std::wstring ascii = L"C:\\Users\\someone\\report-";
  const std::wstring texts[] = {
      L"",
      ascii + ascii,
      ascii + L"\x00E9t\x00E9" + ascii + L"\x0080\x00FF",
      L"\x00C4\x00D6\x00DC\x00E4\x00F6\x00FC\x00DF\x00A0",
      L"a\x0416\x0430b\x20AC" + ascii,
      L"\xD83D\xDE00x\xDC00y\xD800",
  };
  int ran = 0;
  for (const char* locale : {"C", ".1251"}) {
    // Set before either conversion runs, so both sides of the comparison use the same locale. The
    // form ".1251" names a code page in the Windows runtime.
    ASSERT_NE(nullptr, std::setlocale(LC_CTYPE, locale));
    testing_support::forBothLoops([&](const char* loops) {
      for (const std::wstring& text : texts) {
        CaseLabel label(std::string(locale) + ", " + loops + ", " + std::to_string(text.size()) +
                        " units");
        // The reference result goes the long way, through a wide string and the general
        // transcoding.
        String general =
            String::toCPString(String::copyWideChars(text.data(), static_cast<int>(text.size())));
        // One unit is added for the terminating zero. With one byte per character the empty text
        // gets room for 1: its zero goes to out[0] and the guard byte 0xEE stays in out[1].
        const int room = static_cast<int>(text.size() + 1) * codePage().getMaxCharSize();
        std::vector<unsigned char> out(static_cast<std::size_t>(room) + 1, 0xEE);
        const int size = utf16ToCodePage(text.data(), static_cast<int>(text.size()), out.data());
        // The returned size leaves out the zero. It has to match before the next line compares
        // that many bytes of both buffers. On failure only the lambda is left, so the locale is
        // still put back below.
        ASSERT_EQ(general->getByteSize(), size);
        EXPECT_EQ(0, std::memcmp(general->getData(), out.data(), static_cast<std::size_t>(size)));
        EXPECT_EQ(0, out[static_cast<std::size_t>(size)]);
        EXPECT_EQ(0xEE, out[static_cast<std::size_t>(room)]);
        ++ran;
      }
    });
  }
  // The locale belongs to the whole process; tests such as CodePageIsTheCLocaleMapping count on
  // "C".
  ASSERT_NE(nullptr, std::setlocale(LC_CTYPE, "C"));
  EXPECT_GT(ran, 0);
}

}  // namespace
}  // namespace quon
