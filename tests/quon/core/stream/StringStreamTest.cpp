/*
 * Tests two string streams: one gathers written bytes into a Latin-1 string, the other reads a
 * given text from start to end. Output is compared through textOf, which checks the encoding along
 * with the bytes. The string can be asked for at any point, and writing may go on afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "quon/core/Cast.h"
#include "quon/core/errors/CEndOfStreamError.h"
#include "quon/core/errors/CInvalidArgError.h"
#include "quon/core/stream/CStringInStream.h"
#include "quon/core/stream/CStringOutStream.h"
#include "quon/text/CLatin1CharEncoding.h"

namespace quon {
namespace {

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
