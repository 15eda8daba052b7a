#include <gtest/gtest.h>

#include <random>
#include <string>

#include "quon/text/CUTF8CharEncoding.h"
#include "quon/text/Transcode.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::allEncodings;
using testing_support::Bytes;

// The general road: the source's chunk decoder and the target's encoder.
Bytes throughEncodingObjects(const ICharEncoding& from, const Bytes& in, const ICharEncoding& to) {
  Bytes out;
  unsigned int chunk[16];
  int count = 0;
  int offset = 0;
  do {
    offset = from.decodeForward(chunk, 16, &count, in.data(), static_cast<int>(in.size()), offset,
                                nullptr);
    for (int i = 0; i < count; ++i) {
      int size = to.getEncodedSize(chunk[i]);
      if (size <= 0) continue;
      std::size_t at = out.size();
      out.resize(at + size);
      to.encode(chunk[i], out.data(), static_cast<int>(out.size()), static_cast<int>(at));
    }
  } while (count == 16);
  return out;
}

// The inlined loops between every pair of encodings give what the encoding
// objects give, malformed input included, on both paths of the wide loops.
TEST(TranscodeTest, DirectLoopsAgreeWithTheEncodingObjects) {
  testing_support::forBothLoops([](const char* path) {
    std::mt19937 random(7);
    static const unsigned char interesting[] = {0x00, 0x41, 0x7F, 0x80, 0xA9, 0xBF, 0xC2, 0xC3,
                                                0xD8, 0xDC, 0xDE, 0xE2, 0xED, 0xF0, 0xF4, 0xFF};
    for (int round = 0; round < 300; ++round) {
      Bytes in;
      if (round % 3 == 0) {
        // Bytes of every kind, mostly malformed.
        in.resize(random() % 40);
        for (unsigned char& byte : in) byte = interesting[random() % 16];
      } else if (round % 3 == 1) {
        // Long and mostly ASCII: runs fill the wide blocks and end at every
        // place in them.
        in.resize(random() % 100);
        for (unsigned char& byte : in) {
          byte = random() % 8 != 0 ? static_cast<unsigned char>(0x20 + random() % 0x5F)
                                   : interesting[random() % 16];
        }
      } else {
        // UTF-8 of code points of every size, encoded surrogates among them,
        // now and then a byte changed.
        static const unsigned int firsts[] = {0x20, 0x80, 0x800, 0xD7F0, 0xFFF0, 0x10000};
        static const unsigned int spans[] = {0x60, 0x780, 0xF800, 0x20, 0x10, 0x100000};
        while (in.size() < 80) {
          const int kind = random() % 6;
          unsigned char sequence[4];
          const int size = utf8Encode(firsts[kind] + random() % spans[kind], sequence, 4, 0);
          in.insert(in.end(), sequence, sequence + size);
        }
        if (random() % 2) in[random() % in.size()] = interesting[random() % 16];
      }
      for (const auto& from : allEncodings()) {
        for (const auto& to : allEncodings()) {
          const ICharEncoding& source = *from.get();
          const ICharEncoding& target = *to.get();
          Bytes expected = throughEncodingObjects(source, in, target);
          TranscodedSize size =
              measureTranscoded(source, in.data(), static_cast<int>(in.size()), target);
          Bytes out(size.byteSize + 1, 0xEE);
          int written = transcodeInto(source, in.data(), static_cast<int>(in.size()), target,
                                      out.data(), static_cast<int>(size.byteSize));
          std::string trace = std::string(from.name) + " to " + to.name + ", round " +
                              std::to_string(round) + ", " + path;
          ASSERT_EQ(expected.size(), static_cast<std::size_t>(size.byteSize)) << trace;
          ASSERT_EQ(size.byteSize, written) << trace;
          ASSERT_EQ(expected, Bytes(out.begin(), out.begin() + written)) << trace;
          ASSERT_EQ(0xEE, out[written]) << trace;
          int length = source.countChars(in.data(), static_cast<int>(in.size()), 0);
          if (target.getId() == getUTF32Encoding()->getId() ||
              target.getId() == getLatin1Encoding()->getId()) {
            ASSERT_EQ(length, size.length) << trace;  // they hold every code point
          }
        }
      }
    }
  });
}

}  // namespace
}  // namespace quon
