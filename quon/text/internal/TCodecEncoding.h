#ifndef QUON_TEXT_INTERNAL_TCODECENCODING_H
#define QUON_TEXT_INTERNAL_TCODECENCODING_H

#include "quon/core/CObject.h"
#include "quon/text/ICharEncoding.h"

namespace quon {
namespace internal {

// The forwarding bodies that every encoding class would otherwise repeat:
// each operation of ICharEncoding after the name, declared in the
// interface's slot order, forwards to the static function of the same name
// of Rules (a walk of EncodingLoops.h, extended by the encoding where it
// does something its own way). An encoding class derives from it and adds
// only its id and name:
//
//   class CFooCharEncoding final : public internal::TCodecEncoding<internal::FooRules> {
//    public:
//     static constexpr std::uint32_t kId = ...;
//     std::uint32_t getId() const override { return kId; }
//     const char* getName() const override { return "Foo"; }
//   };
//
// The bodies are in TCodecEncodingBodies.h, instantiated once in the
// encoding's own file, so that Rules stay out of the headers:
//
//   template class internal::TCodecEncoding<internal::FooRules>;
template <class Rules>
class TCodecEncoding : public CObject, public virtual ICharEncoding {
 public:
  int getMaxCharSize() const override;
  int encode(unsigned int codePoint, unsigned char* buffer, int bufferSize,
             int offset) const override;
  int getEncodedSize(unsigned int codePoint) const override;
  int getCharSizeAt(const unsigned char* data, int byteLength, int offset) const override;
  int countChars(const unsigned char* data, int byteLength, int startOffset) const override;
  int getZeroTerminatedSize(const unsigned char* data) const override;
  int getCharOffset(const unsigned char* data, int byteLength, int index) const override;
  int findCharStart(const unsigned char* data, int byteLength, int offset) const override;
  int decodeStrict(unsigned int* codePoint, const unsigned char* data, int byteLength,
                   int offset) const override;
  int decodeNext(unsigned int* codePoint, const unsigned char* data, int byteLength,
                 int offset) const override;
  bool canDecodeBackward() const override;
  int getPreviousOffset(const unsigned char* data, int byteLength, int offset) const override;
  int decodePreviousStrict(unsigned int* codePoint, const unsigned char* data, int byteLength,
                           int offset) const override;
  int decodePrevious(unsigned int* codePoint, const unsigned char* data, int byteLength,
                     int offset) const override;
  int decodeForward(unsigned int* codePoints, int maxCount, int* count, const unsigned char* data,
                    int byteLength, int offset, int* startOffsets) const override;
  int decodeBackward(unsigned int* codePoints, int maxCount, int* count, const unsigned char* data,
                     int byteLength, int offset, int* startOffsets) const override;
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_TEXT_INTERNAL_TCODECENCODING_H
