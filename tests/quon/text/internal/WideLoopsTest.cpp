/*
 * Checks the scanning and converting loops for ASCII and UTF-16 text by putting one special unit,
 * byte or sequence at many places in a plain run. Each test hands its body to forBothLoops, which
 * supplies the path name shown in failure messages. The expected end is worked out from the table
 * row and the position, then compared with what the loop returns. Tests that write output also
 * fill the buffer with 0xEE and look for that value behind the result, so a store past the end
 * shows. Input offsets are in units or in bytes depending on the function called.
 */
#include "quon/text/internal/WideLoops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "quon/text/CUTF8CharEncoding.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::forBothLoops;

// Lengths around the 16-byte blocks of the wide loops.
constexpr int kLengths[] = {0, 1, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 47};

struct UnitCase {
  const char* name;
  wchar_t unit;  // put at one place among 'a' units
  bool stops;    // whether the scan for '#' stops there
};

// The rows mark the edges of the surrogate range, 0xD800 to 0xDFFF, from both sides. 0x2300 holds
// the byte of '#', 0x23, in its upper half, so a scan that compared bytes instead of units would
// stop there wrongly.
constexpr UnitCase kUnitCases[] = {
    {"the target", L'#', true},
    {"a high surrogate", 0xD800, true},
    {"a low surrogate", 0xDC00, true},
    {"the last surrogate", 0xDFFF, true},
    {"the unit below them", 0xD7FF, false},
    {"the unit above them", 0xE000, false},
    {"the target's high byte alone", 0x2300, false},
};

TEST(WideLoopsTest, FindUnitOrSurrogateStopsAtTheFirstTargetOrSurrogate) {
  forBothLoops([](const char* path) {
    int ran = 0;
    for (const UnitCase& c : kUnitCases) {
      for (int length : kLengths) {
        for (int at = 0; at < length; ++at) {
          for (int from : {0, 3}) {
            // A start behind the end is no valid range; with length 1 only the start 0 is tried.
            if (from > length) continue;
            std::wstring units(length, L'a');
            units[at] = c.unit;
            // The result is an index from the start of the buffer, not from the start of the scan.
            // With length 8, the target at 1 and a start of 3, the target is already passed and
            // the scan returns 8.
            const int expected = c.stops && at >= from ? at : length;
            EXPECT_EQ(internal::findUnitOrSurrogate(units.data(), from, length, L'#'), expected)
                << c.name << " at " << at << " of " << length << " from " << from << ", " << path;
            ++ran;
          }
        }
      }
    }
    EXPECT_GT(ran, 0);
  });
}

struct ByteCase {
  const char* name;
  unsigned char byte;  // put at one place among 'a' bytes
  bool stops;          // whether it ends the ASCII run
};

// 0x80 and 0xFF are the ends of the range that stops a scan. The zero row shows that a zero byte
// is ordinary ASCII here and does not end the text.
constexpr ByteCase kByteCases[] = {
    {"0x80", 0x80, true}, {"0xFF", 0xFF, true}, {"0x7F", 0x7F, false}, {"a zero", 0x00, false}};

TEST(WideLoopsTest, AsciiScansStopAtTheFirstByteAbove0x7F) {
  forBothLoops([](const char* path) {
    int ran = 0;
    for (const ByteCase& c : kByteCases) {
      for (int length : kLengths) {
        for (int at = 0; at < length; ++at) {
          std::vector<unsigned char> bytes(length, 'a');
          bytes[at] = c.byte;
          // The start never lies behind the special byte, so the scan always meets it; a start of
          // 2 also moves the blocks off the beginning of the buffer.
          const int from = at > 2 ? 2 : 0;
          const int expected = c.stops ? at : length;
          const std::string trace = std::string(c.name) + " at " + std::to_string(at) + " of " +
                                    std::to_string(length) + ", " + path;
          EXPECT_EQ(internal::findNonAsciiByte(bytes.data(), from, length), expected) << trace;

          // Widening writes exactly the run, as units, and nothing after it.
          std::vector<unsigned char> out(2 * length + 2, 0xEE);
          // Output begins at the front of the buffer whatever the start is. With length 9, 0x80 at
          // 5 and a start of 2, three units are written and the byte at index 6 must still be
          // 0xEE.
          const int end = internal::widenAscii(bytes.data(), from, length, out.data());
          // Must be fatal, because the loop and the guard check below use the returned end to
          // index the output.
          ASSERT_EQ(end, expected) << trace;
          for (int i = from; i < end; ++i) {
            EXPECT_EQ(out[2 * (i - from)], bytes[i]) << trace << ", unit " << i;
            EXPECT_EQ(out[2 * (i - from) + 1], 0) << trace << ", unit " << i;
          }
          EXPECT_EQ(out[2 * (end - from)], 0xEE) << trace;
          ++ran;
        }
      }
    }
    EXPECT_GT(ran, 0);
  });
}

TEST(WideLoopsTest, NarrowingStopsAtTheFirstUnitAbove0x7F) {
  forBothLoops([](const char* path) {
    int ran = 0;
    for (const UnitCase& c : kUnitCases) {
      // 0x80 and 0x7F are the two sides of the ASCII limit and are tried with every row. From the
      // table itself only '#' is narrowed; the other units end the run.
      for (wchar_t unit : {c.unit, static_cast<wchar_t>(0x80), static_cast<wchar_t>(0x7F)}) {
        for (int length : kLengths) {
          for (int at = 0; at < length; ++at) {
            std::wstring units(length, L'a');
            units[at] = unit;
            const unsigned char* data = reinterpret_cast<const unsigned char*>(units.data());
            const int from = at > 2 ? 2 : 0;
            const int expected = unit < 0x80 ? length : at;
            const std::string trace = std::string(c.name) + " (or 0x80, 0x7F) at " +
                                      std::to_string(at) + " of " + std::to_string(length) + ", " +
                                      path;
            std::vector<unsigned char> out(length + 1, 0xEE);
            // Offsets go in and come back in bytes, hence the doubling. With length 9, 0x80 at 5
            // and a start of 2, the range is 4 to 18, the result is 10 and three bytes are
            // written.
            const int end = internal::narrowAscii(data, 2 * from, 2 * length, out.data());
            ASSERT_EQ(end, 2 * expected) << trace;
            for (int i = from; i < expected; ++i)
              EXPECT_EQ(out[i - from], units[i]) << trace << ", unit " << i;
            EXPECT_EQ(out[expected - from], 0xEE) << trace;
            ++ran;
          }
        }
      }
    }
    EXPECT_GT(ran, 0);
  });
}

struct SequenceCase {
  const char* name;
  std::vector<unsigned char> bytes;  // put at one place among 'a' bytes
  int takenBytes;                    // of them, before the run ends
  int takenCodePoints;
};

// A run takes well-formed sequences of one to three bytes and ends before anything else: overlong
// forms, encoded surrogates, four-byte forms, stray continuations and cut sequences. The end must
// lie before the first byte of the refused sequence, never inside it.
TEST(WideLoopsTest, Utf8BmpRunsEndWhereAFormOutsideThemStands) {
  const SequenceCase cases[] = {
      {"two bytes", {0xD0, 0x96}, 2, 1},
      {"the least of two bytes", {0xC2, 0x80}, 2, 1},
      {"an overlong two bytes", {0xC1, 0xBF}, 0, 0},
      {"three bytes", {0xE4, 0xB8, 0xAD}, 3, 1},
      {"the least of three bytes", {0xE0, 0xA0, 0x80}, 3, 1},
      {"an overlong three bytes", {0xE0, 0x9F, 0xBF}, 0, 0},
      {"the last before the surrogates", {0xED, 0x9F, 0xBF}, 3, 1},
      {"an encoded surrogate", {0xED, 0xA0, 0x80}, 0, 0},
      {"the last of the plane", {0xEF, 0xBF, 0xBF}, 3, 1},
      {"four bytes", {0xF0, 0x9F, 0x98, 0x80}, 0, 0},
      {"a lone continuation", {0x80}, 0, 0},
      {"a cut two bytes", {0xD0}, 0, 0},
      {"a cut three bytes", {0xE4, 0xB8}, 0, 0},
      {"two bytes and a stray continuation", {0xD0, 0x96, 0x96}, 2, 1},
  };
  forBothLoops([&](const char* path) {
    int ran = 0;
    for (const SequenceCase& c : cases) {
      // Lengths from 13 to 17 push the sequence across the edge of a 16-byte block, where it is
      // split between two loads or left to the end of the loop.
      for (int before : {0, 1, 13, 14, 15, 16, 17, 30}) {
        // With nothing after it, a cut sequence meets the end of the buffer; otherwise it meets an
        // 'a' where a continuation is needed.
        for (int after : {0, 1, 2, 20}) {
          std::vector<unsigned char> bytes(before, 'a');
          bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
          bytes.insert(bytes.end(), after, 'a');
          // Only a sequence taken in full lets the run go on through the letters behind it. For 14
          // letters, 0xD0 0x96 and 2 letters, the end is 14 + 2 + 2 = 18 and the count is 14 + 1 +
          // 2 = 17.
          const bool whole = c.takenBytes == static_cast<int>(c.bytes.size());
          const int end = before + c.takenBytes + (whole ? after : 0);
          const int codePoints = before + c.takenCodePoints + (whole ? after : 0);
          // The count is set by the call and not added to, so the -1 must vanish from the result.
          int count = -1;
          EXPECT_EQ(
              internal::findUtf8BmpRun(bytes.data(), 0, static_cast<int>(bytes.size()), &count),
              end)
              << c.name << " after " << before << " bytes, " << path;
          EXPECT_EQ(count, codePoints) << c.name << " after " << before << " bytes, " << path;
          ++ran;
        }
      }
    }
    EXPECT_GT(ran, 0);
  });
}

struct BmpCase {
  const char* name;
  std::vector<wchar_t> cycle;  // the units repeat it
};

// Runs of one to three bytes per unit, pure and mixed, over the eight-unit
// blocks of the wide loop, cut by a surrogate at one place or none. The
// UTF-8 expected comes from the encoder, unit by unit.
TEST(WideLoopsTest, Utf8OfBmpUnitsWritesEachUnitUpToTheFirstSurrogate) {
  // The values sit at the limits where the size of a sequence changes: 0x7F and 0x80, 0x7FF and
  // 0x800. 0xD7FF and 0xE000 enclose the surrogates and must still be written as three bytes.
  const BmpCase cases[] = {
      {"ASCII", {'a', 'b', 0x7F}},
      {"two bytes", {0x80, 0x416, 0x7FF}},
      {"three bytes", {0x800, 0x4E2D, 0xFFFF, 0xD7FF, 0xE000}},
      {"two bytes and blanks", {0x416, 0x430, 0x44F, ' '}},
      {"three bytes and blanks", {0x4E00, 0x9FA5, ' '}},
      {"all three", {0x430, 'x', 0x4E00, 0x7FF, 0x800, 0x7F, 0x80}},
  };
  const wchar_t surrogates[] = {0xD800, 0xDBFF, 0xDC00, 0xDFFF};
  forBothLoops([&](const char* path) {
    int ran = 0;
    for (const BmpCase& c : cases) {
      for (int length : kLengths) {
        // -1 stands for no surrogate. For length 0 the last entry is -1 as well, so the empty run
        // is tried too and must write nothing.
        for (int at : {-1, 0, 1, 7, 8, 9, 16, length - 1}) {
          if (at >= length) continue;
          std::wstring units;
          for (int i = 0; i < length; ++i) units += c.cycle[i % c.cycle.size()];
          // The position picks the surrogate: 0, 8 and 16 give 0xD800, 7 gives 0xDFFF. 0xDC00
          // needs a remainder of 2, which only the last entry brings, as with 30 for length 31.
          if (at >= 0) units[at] = surrogates[at % 4];
          // A surrogate at 0 keeps the start at 0, so that it is not skipped and the empty result
          // before it is checked.
          const int from = length > 3 && at != 0 ? 1 : 0;
          const int stop = at >= from ? at : length;
          std::vector<unsigned char> expected;
          for (int i = from; i < stop; ++i) {
            unsigned char sequence[4];
            const int size = utf8Encode(units[i], sequence, 4, 0);
            expected.insert(expected.end(), sequence, sequence + size);
          }
          const std::string trace = std::string(c.name) + ", " + std::to_string(length) +
                                    " units, surrogate at " + std::to_string(at) + ", " + path;
          const unsigned char* data = reinterpret_cast<const unsigned char*>(units.data());
          // Exactly the room the bytes take, a guard behind it.
          std::vector<unsigned char> out(expected.size() + 1, 0xEE);
          int written = -1;
          // The capacity passed is exactly the size needed, so the loop must finish without spare
          // room. For the mixed row with 7 units, no surrogate and a start of 1, the sizes are 1 +
          // 3 + 2 + 3 + 1 + 2 = 12 bytes, and the returned offset is 14.
          EXPECT_EQ(internal::utf8OfBmpUnits(data, 2 * from, 2 * length, out.data(),
                                             static_cast<int>(expected.size()), &written),
                    2 * stop)
              << trace;
          ASSERT_EQ(written, static_cast<int>(expected.size())) << trace;
          EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.end() - 1), expected) << trace;
          EXPECT_EQ(out.back(), 0xEE) << trace;
          // Unlike the written count, the measured size is added to what the variable holds, so
          // the 5 must remain in the sum.
          std::int64_t measured = 5;
          EXPECT_EQ(internal::measureUtf8OfBmpUnits(data, 2 * from, 2 * length, &measured),
                    2 * stop)
              << trace;
          EXPECT_EQ(measured, 5 + static_cast<std::int64_t>(expected.size())) << trace;
          ++ran;
        }
      }
    }
    EXPECT_GT(ran, 0);
  });
}

// Longer than the stretch the wide loop sums its sizes over.
TEST(WideLoopsTest, MeasuringALongRunOfThreeByteUnitsCountsEveryByte) {
  // Every unit takes three bytes, the most a single unit can need, so the sums grow as fast as
  // possible. The 5 extra units do not fill a block of eight and have to be counted apart from the
  // blocks: 196613 units give 589839 bytes.
  const std::wstring units(3 * 8192 * 8 + 5, static_cast<wchar_t>(0xFFFF));
  const int size = static_cast<int>(units.size() * 2);
  forBothLoops([&](const char* path) {
    std::int64_t bytes = 0;
    EXPECT_EQ(internal::measureUtf8OfBmpUnits(reinterpret_cast<const unsigned char*>(units.data()),
                                              0, size, &bytes),
              size)
        << path;
    EXPECT_EQ(bytes, 3 * static_cast<std::int64_t>(units.size())) << path;
  });
}

}  // namespace
}  // namespace quon
