#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "quon/core/Cast.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/stream/CStringInStream.h"
#include "quon/core/stream/CStringOutStream.h"
#include "quon/text/CLatin1CharEncoding.h"
#include "tests/support/CaseLabel.h"

namespace quon {
namespace {

using testing_support::CaseLabel;

// The bytes of a Latin-1 string.
std::string textOf(const String& text) {
  // The bytes below are taken raw, so they mean what the tests expect only in this encoding.
  EXPECT_TRUE(text->hasEncodingId(CLatin1CharEncoding::kId));
  return std::string(static_cast<const char*>(text->getData()),
                     static_cast<std::size_t>(text->getByteSize()));
}

TEST(CStringOutStreamTest, CountsWhatWasWrittenNotItsRoom) {
  // Room for 0 bytes is a valid start; the writes enlarge it.
  P<CStringOutStream> out = P<CStringOutStream>::adopt(new CStringOutStream(0));
  EXPECT_EQ(out->getSize(), 0);
  EXPECT_EQ(textOf(out->getString()), "");
  out->write("abc", 3);
  EXPECT_EQ(out->writeAll("de", 2), 2);
  EXPECT_EQ(out->getSize(), 5);
  EXPECT_EQ(out->getPosition(), 5);
  EXPECT_EQ(textOf(out->getString()), "abcde");
}

TEST(CStringOutStreamTest, WritesAfterCloseStillArrive) {
  P<CStringOutStream> out = P<CStringOutStream>::adopt(new CStringOutStream(4));
  out->close();
  EXPECT_TRUE(out->isClosed());
  // Here close() only changes what isClosed() answers, while a closed memory stream refuses to
  // write or flush.
  out->write("later", 5);
  out->flush();
  EXPECT_EQ(textOf(out->getString()), "later");
  EXPECT_FALSE(out->getURI());
}

TEST(CStringOutStreamTest, AFailedWriteIsNotCounted) {
  P<CStringOutStream> out = P<CStringOutStream>::adopt(new CStringOutStream(0));
  out->write("ok", 2);
  EXPECT_THROW(out->write("x", -1), CInvalidArgError);
  EXPECT_THROW(out->writeAll("x", -1), CInvalidArgError);
  // The count must go up only after a write has succeeded, so both refused writes leave it at 2.
  EXPECT_EQ(out->getSize(), 2);
  EXPECT_EQ(textOf(out->getString()), "ok");
}

TEST(CStringOutStreamTest, TextIsLatin1) {
  P<CStringOutStream> out = P<CStringOutStream>::adopt(new CStringOutStream(0));
  out->write("\xE9\x80", 2);
  String text = out->getString();
  // In Latin-1 each byte is one character, also from 0x80 up, so two bytes give length 2.
  EXPECT_EQ(text->getLength(), 2);
  EXPECT_EQ(textOf(text), "\xE9\x80");
}

TEST(CStringOutStreamTest, EveryTextIsZeroTerminatedAndNeverChangesAfterward) {
  struct Case {
    const char* name;
    int bufferSize;
    std::vector<int> steps;  // a count of bytes to write, or 0 for getString
  };
  const Case kCases[] = {
      {"short text in the default buffer", 0, {3, 0}},
      {"text filling most of a small buffer", 8, {6, 0}},
      {"text filling the buffer exactly", 8, {8, 0}},
      {"one write far beyond the buffer", 4, {1000, 0}},
      {"twice without a write", 4, {1000, 0, 0}},
      {"written on after the text", 4, {1000, 0, 1, 0, 2000, 0, 0}},
      {"nothing in a buffer of one byte", 1, {0}},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    P<CStringOutStream> out = P<CStringOutStream>::adopt(new CStringOutStream(c.bufferSize));
    std::string all;
    std::vector<std::pair<String, std::string>> texts;
    for (int step : c.steps) {
      if (step == 0) {
        texts.emplace_back(out->getString(), all);
        continue;
      }
      std::string bytes;
      for (int i = 0; i < step; ++i) bytes += static_cast<char>('a' + (all.size() + i) % 26);
      out->write(bytes.data(), step);
      all += bytes;
    }
    for (const auto& [text, expected] : texts) {
      EXPECT_EQ(textOf(text), expected);
      EXPECT_EQ(text->getLength(), static_cast<int>(expected.size()));
      EXPECT_TRUE(text->isZeroTerminated());
      EXPECT_EQ(static_cast<const char*>(text->getData())[expected.size()], '\0');
    }
    EXPECT_EQ(out->getSize(), static_cast<std::int64_t>(all.size()));
    EXPECT_EQ(out->getPosition(), static_cast<std::int64_t>(all.size()));
    ++ran;
  }
  EXPECT_EQ(ran, 7);
}

TEST(CStringOutStreamTest, WriteInPlaceCountsAsAWrite) {
  P<CStringOutStream> out = P<CStringOutStream>::adopt(new CStringOutStream(2));
  out->write("ab", 2);
  out->writeInPlace(3, [](unsigned char* at) { std::memcpy(at, "cde", 3); });
  EXPECT_EQ(out->getSize(), 5);
  EXPECT_EQ(out->getPosition(), 5);
  EXPECT_EQ(textOf(out->getString()), "abcde");
  EXPECT_THROW(out->writeInPlace(-1, [](unsigned char*) {}), CInvalidArgError);
  EXPECT_EQ(out->getSize(), 5);
}

TEST(CStringInStreamTest, ReadsTheTextAndOffersNoMarkerOrSeek) {
  P<CStringInStream> in = P<CStringInStream>::adopt(new CStringInStream("hello"));
  EXPECT_EQ(in->getSize(), 5);
  char buffer[8] = {};
  EXPECT_EQ(in->read(buffer, 2), 2);
  EXPECT_EQ(in->skip(1), 1);
  // 2 bytes read and 1 skipped leave "lo", so the larger request gives 2. Behind "he" that makes
  // "helo".
  EXPECT_EQ(in->readBytes(buffer + 2, 8), 2);
  EXPECT_EQ(std::string(buffer), "helo");
  EXPECT_TRUE(in->isEnd());
  EXPECT_EQ(in->getPosition(), 5);
  EXPECT_THROW(in->readExact(buffer, 1), CEndOfStreamError);
  EXPECT_FALSE(in->getURI());
  in->close();
  EXPECT_TRUE(in->isClosed());

  IBase* object = in.get();
  // probeCast answers a missing interface with null, so the narrow set of interfaces can be
  // checked without catching errors.
  EXPECT_EQ(probeCast<IResetableInStream>(object), nullptr);
  EXPECT_EQ(probeCast<ISeekableInStream>(object), nullptr);
  EXPECT_EQ(probeCast<IResetableStream>(object), nullptr);
  EXPECT_EQ(probeCast<IOutStream>(object), nullptr);
}

}  // namespace
}  // namespace quon
