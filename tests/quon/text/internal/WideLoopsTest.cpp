#include "quon/text/internal/WideLoops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
            if (from > length) continue;
            std::wstring units(length, L'a');
            units[at] = c.unit;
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
          const int from = at > 2 ? 2 : 0;
          const int expected = c.stops ? at : length;
          const std::string trace = std::string(c.name) + " at " + std::to_string(at) + " of " +
                                    std::to_string(length) + ", " + path;
          EXPECT_EQ(internal::findNonAsciiByte(bytes.data(), from, length), expected) << trace;

          // Widening writes exactly the run, as units, and nothing after it.
          std::vector<unsigned char> out(2 * length + 2, 0xEE);
          const int end = internal::widenAscii(bytes.data(), from, length, out.data());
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
      for (int before : {0, 1, 13, 14, 15, 16, 17, 30}) {
        for (int after : {0, 1, 2, 20}) {
          std::vector<unsigned char> bytes(before, 'a');
          bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
          bytes.insert(bytes.end(), after, 'a');
          const bool whole = c.takenBytes == static_cast<int>(c.bytes.size());
          const int end = before + c.takenBytes + (whole ? after : 0);
          const int codePoints = before + c.takenCodePoints + (whole ? after : 0);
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

}  // namespace
}  // namespace quon
