#include <gtest/gtest.h>

#include <windows.h>
#include <wincrypt.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "quon/core/memory/CMemoryBlock.h"
#include "quon/core/memory/CMemoryManager.h"
#include "quon/core/stream/CBase64InStream.h"
#include "quon/core/stream/CBase64OutStream.h"
#include "quon/core/stream/CStringInStream.h"
#include "quon/core/stream/CStringOutStream.h"
#include "tests/quon/core/stream/StreamTestSupport.h"
#include "tests/support/CaseLabel.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::contentOf;
using testing_support::newMemoryStream;

// What a target receives from a Base64 stream that is written |bytes| and
// then released.
std::string encodedByRelease(const std::string& bytes) {
  P<CMemoryIOStream> target = newMemoryStream();
  {
    // The inner scope matters: leaving it releases the stream, which writes the pending text, and
    // the target is read only after that.
    P<CBase64OutStream> out = P<CBase64OutStream>::adopt(new CBase64OutStream(target));
    out->write(bytes.data(), static_cast<int>(bytes.size()));
  }
  return contentOf(target.get());
}

// Runs |steps| on a Base64 stream into |target| and releases it: "!"
// flushes, anything else is written.
void runSteps(const std::vector<std::string>& steps, const P<IOutStream>& target,
              const P<IMemoryManager>& manager = nullptr) {
  P<CBase64OutStream> out = P<CBase64OutStream>::adopt(new CBase64OutStream(target, manager));
  for (const std::string& step : steps) {
    if (step == "!") {
      out->flush();
    } else {
      out->write(step.data(), static_cast<int>(step.size()));
    }
  }
}

// The bytes of a string output stream's text.
std::string textOf(CStringOutStream* stream) {
  String text = stream->getString();
  return std::string(static_cast<const char*>(text->getData()),
                     static_cast<std::size_t>(text->getByteSize()));
}

// Everything a Base64 input stream gives for the source bytes |text|.
std::string decoded(const std::string& text) {
  P<IInStream> source = P<CMemoryIOStream>::adopt(new CMemoryIOStream(
      P<IMemoryBlock>::adopt(new CMemoryBlock(static_cast<int>(text.size()), text.data()))));
  CBase64InStream in(source);
  // The room is larger than the decoded bytes can need, so the read comes up short and must reach
  // the end, even for an empty source.
  std::string bytes(text.size() + 8, '\0');
  int got = in.read(&bytes[0], static_cast<int>(bytes.size()));
  EXPECT_TRUE(in.isEnd());
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

TEST(CBase64OutStreamTest, TextOfTheStandardVectorsWithoutPaddingAndWithAZero) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case kCases[] = {
      {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4"},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.bytes);
    EXPECT_EQ(encodedByRelease(c.bytes), std::string(c.text) + '\0');
    ++ran;
  }
  EXPECT_EQ(ran, 8);
}

TEST(CBase64OutStreamTest, NBytesGiveTheirTextLengthPlusOne) {
  for (int n = 0; n <= 7; ++n) {
    CaseLabel label(n);
    EXPECT_EQ(encodedByRelease(std::string(static_cast<std::size_t>(n), 'q')).size(),
              static_cast<std::size_t>((8 * n + 5) / 6 + 1));
  }
}

TEST(CBase64InStreamTest, DecodesUpToTheFirstZeroAndTakesEveryOtherByteAs128) {
  struct Case {
    const char* name;
    std::string text;
    std::string bytes;
  };
  const Case kCases[] = {
      {"two full bytes", "YWI", "ab"},
      {"one byte", "YQ", "a"},
      {"a lone character", "Y", ""},
      {"nothing", "", ""},
      {"ends at the zero", std::string("YWJj\0ZZZZ", 9), "abc"},
      {"padding is no alphabet", "YQ==", "\x61\x20\x80"},
      {"line break is no alphabet", "YW\nJ", std::string("\x61\x60\x09", 3)},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    EXPECT_EQ(decoded(c.text), c.bytes);
    ++ran;
  }
  EXPECT_EQ(ran, 7);
}

// The system's Base64 of |bytes|, padding removed.
std::string systemText(const std::vector<BYTE>& bytes) {
  const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
  DWORD length = 0;
  CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), flags, nullptr, &length);
  std::string text(length, '\0');
  if (length > 0 && !CryptBinaryToStringA(bytes.data(), static_cast<DWORD>(bytes.size()), flags,
                                          &text[0], &length)) {
    return "(failed)";
  }
  text.resize(length);
  text.erase(std::remove(text.begin(), text.end(), '='), text.end());
  return text;
}

// The system's decoding of |text|.
std::vector<BYTE> systemBytes(const std::string& text) {
  DWORD size = 0;
  CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, nullptr,
                       &size, nullptr, nullptr);
  std::vector<BYTE> bytes(size);
  if (size > 0) {
    CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                         bytes.data(), &size, nullptr, nullptr);
  }
  bytes.resize(size);
  return bytes;
}

TEST(Base64StreamsTest, AgreeWithTheSystemForEveryLengthUpTo100) {
  std::mt19937 random(14);
  for (int n = 0; n <= 100; ++n) {
    CaseLabel label(n);
    std::vector<BYTE> bytes(static_cast<std::size_t>(n));
    for (BYTE& b : bytes) b = static_cast<BYTE>(random());
    std::string ours = encodedByRelease(std::string(bytes.begin(), bytes.end()));
    ASSERT_FALSE(ours.empty());
    ASSERT_EQ(ours.back(), '\0');
    ours.pop_back();
    if (n > 0) {
      EXPECT_EQ(ours, systemText(bytes));
    }
    EXPECT_EQ(systemBytes(ours), bytes);
    std::string back = decoded(ours);
    EXPECT_EQ(std::vector<BYTE>(back.begin(), back.end()), bytes);
  }
}

TEST(CBase64InStreamTest, ShortExactReadsRaiseNothingAndSkipsCount) {
  P<IInStream> source = P<IInStream>::adopt(new CStringInStream("YWJjZGVm"));  // "abcdef"
  CBase64InStream in(source);
  EXPECT_EQ(in.getSize(), -1);
  EXPECT_EQ(in.skip(2), 2);
  char buffer[8] = {};
  // Only "cdef" is left after the skip, so 4 of the 8 bytes are filled. The rest of the buffer
  // stays zero and ends the string compared below.
  in.readExact(buffer, 8);
  EXPECT_EQ(std::string(buffer), "cdef");
  // The position counts decoded bytes, 2 skipped and 4 read, and not the 8 characters of the
  // source.
  EXPECT_EQ(in.getPosition(), 6);
  EXPECT_TRUE(in.isEnd());
  in.skipExact(3);
  EXPECT_EQ(in.read(buffer, 4), 0);
  in.close();
  EXPECT_TRUE(source->isClosed());
}

TEST(CBase64OutStreamTest, AFlushWithNothingNewWritesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;  // "!" flushes, anything else is written
    std::string target;
  };
  const Case kCases[] = {
      {"flush, flush, release", {"abc", "!", "!"}, std::string("YWJj\0", 5)},
      {"write, flush, write, flush", {"a", "!", "bc", "!"}, std::string("YQ\0YWJj\0", 8)},
      {"write, flush, write, release", {"a", "!", "bc"}, std::string("YQ\0YWJj\0", 8)},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    P<CMemoryIOStream> target = newMemoryStream();
    runSteps(c.steps, target);
    EXPECT_EQ(contentOf(target.get()), c.target);
    ++ran;
  }
  EXPECT_EQ(ran, 3);
}

TEST(CBase64OutStreamTest, IntoAStringStreamTheTextIsWhatAnyTargetReceives) {
  std::mt19937 random(3);
  std::string kilobytes(3000, '\0');
  for (char& b : kilobytes) b = static_cast<char>(random());
  struct Case {
    const char* name;
    int bufferSize;
    std::string before;  // written to the string stream first
    std::vector<std::string> steps;
  };
  const Case kCases[] = {
      {"nothing", 0, "", {}},
      {"one group and two short ones", 0, "", {"abc", "!", "de", "!", "f"}},
      {"after text of its own", 0, "head:", {"abc"}},
      {"far beyond the room", 4, "", {kilobytes}},
      {"flushed twice", 4, "x", {kilobytes, "!", "!"}},
  };
  int ran = 0;
  for (const Case& c : kCases) {
    CaseLabel label(c.name);
    P<CMemoryIOStream> memory = newMemoryStream();
    memory->write(c.before.data(), static_cast<int>(c.before.size()));
    runSteps(c.steps, memory);
    P<CStringOutStream> strings = P<CStringOutStream>::adopt(new CStringOutStream(c.bufferSize));
    strings->write(c.before.data(), static_cast<int>(c.before.size()));
    runSteps(c.steps, strings);
    EXPECT_EQ(textOf(strings.get()), contentOf(memory.get()));
    EXPECT_EQ(strings->getSize(), memory->getSize());
    ++ran;
  }
  EXPECT_EQ(ran, 5);
}

// A string output stream that counts its writes.
class CCountingStringStream : public CStringOutStream {
 public:
  CCountingStringStream() : CStringOutStream(0) {}
  int writes = 0;
  void write(const void* data, int count) override {
    ++writes;
    CStringOutStream::write(data, count);
  }
};

TEST(CBase64OutStreamTest, ASubclassOfTheStringStreamIsWrittenThroughItsWrite) {
  P<CCountingStringStream> target = P<CCountingStringStream>::adopt(new CCountingStringStream);
  runSteps({"abc", "!"}, target);
  EXPECT_EQ(target->writes, 1);
  EXPECT_EQ(textOf(target.get()), std::string("YWJj\0", 5));
}

TEST(CBase64OutStreamTest, ReleaseIntoAClosedTargetRaisesNothingButFlushDoes) {
  P<CMemoryIOStream> target = newMemoryStream();
  P<CBase64OutStream> out = P<CBase64OutStream>::adopt(new CBase64OutStream(target));
  out->write("abc", 3);
  // Closing does not write the pending text, as the target's size of 0 shows at the end. A later
  // flush still has bytes to write and meets the closed target.
  out->close();
  EXPECT_TRUE(target->isClosed());
  EXPECT_ANY_THROW(out->flush());
  // Assigning null drops the last reference, so the failed write happens during destruction, where
  // it must stay inside.
  EXPECT_NO_THROW(out = nullptr);
  EXPECT_EQ(target->getSize(), 0);
}

TEST(Base64StreamsTest, WorkingBlocksComeFromTheGivenManager) {
  P<IMemoryManager> manager =
      P<IMemoryManager>::adopt(new CMemoryManager(CMemoryManager::kLibraryClassCount));
  P<CMemoryIOStream> target = newMemoryStream();
  {
    P<CBase64OutStream> out = P<CBase64OutStream>::adopt(new CBase64OutStream(target, manager));
    out->write("abc", 3);
    // The working block is in use and so does not count as cached, which the pool shows only after
    // the release.
    EXPECT_EQ(manager->getCachedSize(), 0u);
  }
  // The released 1 MiB block waits in class 20, the flush's 5-byte text in
  // class 2.
  EXPECT_EQ(manager->getCachedSize(), (1u << 20) + 4u);
  P<IInStream> text = P<IInStream>::adopt(new CStringInStream("YWJj"));
  {
    CBase64InStream in(text, manager);
    char abc[3];
    in.readExact(abc, 3);  // takes the pooled block back for the text copy
    EXPECT_EQ(std::string(abc, 3), "abc");
  }
  // The pool holds one more 1 MiB block than before, so the input stream had two in use at once:
  // the reused one and a new one. The 4 of class 2 are unchanged.
  EXPECT_EQ(manager->getCachedSize(), (2u << 20) + 4u);
}

TEST(Base64StreamsTest, TextIntoAStringStreamTakesNoBlockFromTheManager) {
  P<IMemoryManager> manager =
      P<IMemoryManager>::adopt(new CMemoryManager(CMemoryManager::kLibraryClassCount));
  P<CStringOutStream> target = P<CStringOutStream>::adopt(new CStringOutStream(0));
  runSteps({"abc", "!"}, target, manager);
  // Only the released 1 MiB block waits in its class.
  EXPECT_EQ(manager->getCachedSize(), 1u << 20);
  EXPECT_EQ(textOf(target.get()), std::string("YWJj\0", 5));
}

}  // namespace
}  // namespace quon
