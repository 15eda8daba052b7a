// The text helpers of CURI: escaping, unescaping, path normalization and
// merging.
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "quon/text/CString.h"
#include "quon/text/CUTF16CharEncoding.h"
#include "quon/text/CUTF8CharEncoding.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/internal/Codecs.h"
#include "quon/text/internal/StringBlock.h"
#include "quon/text/internal/TextBuilder.h"
#include "quon/text/internal/URIScan.h"
#include "quon/text/internal/WideLoops.h"
#include "quon/text/uri/CURI.h"

namespace quon {

using internal::StringBlock;
using internal::TextBuilder;

namespace {

// Bit c set: ASCII code point c is in the escape set.
struct AsciiSet {
  unsigned int bits[4] = {0, 0, 0, 0};
  // add and remove index without a check and need c below 128. "/" (47) is bit 15 of word 1.
  void add(unsigned int c) { bits[c >> 5] |= 1u << (c & 31); }
  void remove(unsigned int c) { bits[c >> 5] &= ~(1u << (c & 31)); }
  bool has(unsigned int c) const { return c < 128 && (bits[c >> 5] >> (c & 31)) & 1; }
};

// The gaps between the ranges are what is never escaped: letters, digits and the unreserved marks
// of RFC 2396, such as "-", "." and "~".
AsciiSet makeEscapeSet() {
  AsciiSet set;
  for (unsigned int c = 0; c <= 0x20; ++c) set.add(c);
  for (unsigned int c = 0x22; c <= 0x26; ++c) set.add(c);
  set.add(0x2B);
  set.add(0x2C);
  set.add(0x2F);
  for (unsigned int c = 0x3A; c <= 0x40; ++c) set.add(c);
  for (unsigned int c = 0x5B; c <= 0x5E; ++c) set.add(c);
  set.add(0x60);
  for (unsigned int c = 0x7B; c <= 0x7D; ++c) set.add(c);
  set.add(0x7F);
  return set;
}

const char kHexUpper[] = "0123456789ABCDEF";

void appendEscapedByte(TextBuilder& out, unsigned int byte) {
  const char escaped[3] = {'%', kHexUpper[(byte >> 4) & 0xF], kHexUpper[byte & 0xF]};
  out.appendLatin1(escaped, 3);
}

// |c| as its UTF-8 bytes, each escaped.
void appendEscapedUTF8(TextBuilder& out, unsigned int c) {
  unsigned char bytes[4];
  const int n = utf8Encode(c, bytes, 4, 0);
  for (int i = 0; i < n; ++i) appendEscapedByte(out, bytes[i]);
}

// escapeNonASCII of a UTF-16 text, read by units: a surrogate pair is one
// code point. Mend: an unpaired surrogate, which UTF-8 cannot carry and the
// code-point readers pass over, is written as the replacement character
// U+FFFD; kept as it stands it would leave the text not ASCII.
String escapeNonASCIIUnits(const String& text) {
  const wchar_t* units = static_cast<const wchar_t*>(text->getData());
  const int n = text->getByteSize() / 2;
  int i = 0;
  while (i < n && units[i] < 128) ++i;
  if (i == n) return text;
  TextBuilder out(text->getEncoding(), text->getByteSize() + 16);
  int run = 0;
  for (; i < n; ++i) {
    if (units[i] < 128) continue;
    out.appendPlainUTF16(units + run, i - run);
    unsigned int c = units[i];
    if (internal::isHighSurrogate(c) && i + 1 < n && internal::isLowSurrogate(units[i + 1])) {
      c = internal::UTF16Codec::combine(c, units[++i]);
    } else if (internal::isSurrogate(c)) {
      c = 0xFFFD;
    }
    appendEscapedUTF8(out, c);
    run = i + 1;
  }
  out.appendPlainUTF16(units + run, n - run);
  return out.finish();
}

int hexValue(unsigned int c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// Rebuilds |text| with each code point for which |replace| is true written
// by |write|; |text| itself when there is none.
template <class Replace, class Write>
String rewrite(const String& text, Replace replace, Write write) {
  if (text->isNull()) return text;
  CodePointReader reader(*text);
  while (reader.next()) {
    if (!replace(reader.current())) continue;
    const StringPosition first = reader.currentPosition();
    TextBuilder out(text->getEncoding(), text->getByteSize() + 16);
    out.appendRange(*text, StringPosition::START, first);
    write(out, reader.current());
    while (reader.next()) {
      const unsigned int c = reader.current();
      if (replace(c)) {
        write(out, c);
      } else {
        out.appendCodePoint(c);
      }
    }
    return out.finish();
  }
  return text;
}

template <class T>
bool isSegmentAt(const T* path, int length, int at, const char* segment, int n) {
  // The bounds come first, so the later reads stay inside the path. A slash or the path's edge
  // must stand on both sides, which keeps ".." from matching in "..x".
  if (at + n > length) return false;
  if (at > 0 && path[at - 1] != '/') return false;
  if (at + n < length && path[at + n] != '/') return false;
  for (int i = 0; i < n; ++i) {
    if (static_cast<unsigned int>(path[at + i]) != static_cast<unsigned char>(segment[i]))
      return false;
  }
  return true;
}

template <class T>
int findSegment(const T* path, int length, const char* segment, int from) {
  const int n = static_cast<int>(std::strlen(segment));
  for (int at = from; at + n <= length; ++at) {
    if (isSegmentAt(path, length, at, segment, n)) return at;
  }
  return -1;
}

template <class T>
bool isDots(const T* p, int from, int to, int dots) {
  if (to - from != dots) return false;
  for (int i = from; i < to; ++i) {
    if (p[i] != '.') return false;
  }
  return true;
}

// Whether a "." or ".." segment stands in |p|: without one the steps keep
// every segment as it is.
template <class T>
bool hasDotSegment(const T* p, int length) {
  for (int i = 0; i < length; ++i) {
    if (p[i] != '.' || (i > 0 && p[i - 1] != '/')) continue;
    const int dots = i + 1 < length && p[i + 1] == '.' ? 2 : 1;
    if (i + dots == length || p[i + dots] == '/') return true;
  }
  return false;
}

// The steps of normalizePath on |length| code points in place; returns the
// new length. Mend: one pass over the segments with an output cursor; the
// steps as written search again from the start after every removal, which
// takes time quadratic in the length of the path.
//
// The output is the kept segments joined by "/". A "." is dropped (one that
// ends the path leaves an empty last segment, as does a ".." that removes
// the segment before it); a ".." removes the last output segment unless
// nothing but kept ".." segments (or the one empty segment of a leading
// "/") stand before it, in which case it is kept itself.
template <class T>
int normalizeInPlace(T* p, int length) {
  int out = 0;    // length of the output, which never passes the input
  int count = 0;  // output segments
  int kept = 0;   // leading output segments that a ".." keeps
  auto push = [&](int from, int to) {
    if (count > 0) p[out++] = '/';
    for (int i = from; i < to; ++i) p[out++] = p[i];
    ++count;
  };
  for (int from = 0;;) {
    int to = from;
    while (to < length && p[to] != '/') ++to;
    const bool last = to == length;
    if (isDots(p, from, to, 1)) {
      if (last) push(to, to);
    } else if (!isDots(p, from, to, 2)) {
      push(from, to);
    } else if (count == kept || (kept == 0 && count == 1 && out == 0)) {
      push(from, to);
      kept = count;
    } else {
      // The last segment and the "/" before it.
      while (out > 0 && p[out - 1] != '/') --out;
      if (out > 0) --out;
      --count;
      if (last) push(to, to);
    }
    if (last) return out;
    from = to + 1;
  }
}

// |c| at |p|, as "%" and two upper-case hexadecimal digits when |escaped|
// (an ASCII unit); the place after it.
wchar_t* writeUnit(wchar_t* p, wchar_t c, bool escaped) {
  if (!escaped) {
    *p++ = c;
    return p;
  }
  *p++ = L'%';
  *p++ = static_cast<wchar_t>(kHexUpper[c >> 4]);
  *p++ = static_cast<wchar_t>(kHexUpper[c & 0xF]);
  return p;
}

// The escape set without the code points of |allowed| (may be null).
AsciiSet escapeSetAllowing(const wchar_t* allowed) {
  static const AsciiSet kEscapeSet = makeEscapeSet();
  AsciiSet set = kEscapeSet;
  for (const wchar_t* a = allowed; a && *a; ++a) {
    if (*a < 128) set.remove(static_cast<unsigned int>(*a));
  }
  return set;
}

}  // namespace

// No set holds "%", so a literal percent sign is always escaped. Each also lacks what would end
// its component: "/", "?" and "@" for user info, "?" for the path, and "#" for all three.
const wchar_t CURI::kUserInfoAllowed[] = L";:,&=+$";
const wchar_t CURI::kPathAllowed[] = L";:,/@&=+$";
const wchar_t CURI::kQueryAllowed[] = L";:,/?@&=+$";

String CURI::escape(const String& text, const wchar_t* allowed) {
  const AsciiSet set = escapeSetAllowing(allowed);
  if (!text->isNull() && text->hasEncodingId(CUTF16CharEncoding::kId)) {
    // Mend: a UTF-16 text is escaped unit by unit, so that an unpaired
    // surrogate is kept wherever it stands; the code-point walk passes over
    // it, which copied it before the first escape and dropped it after. The
    // escape set is ASCII: a surrogate pair is never escaped either way.
    // Sized exactly: each escape adds two units.
    const wchar_t* units = static_cast<const wchar_t*>(text->getData());
    const int n = text->getByteSize() / 2;
    int escapes = 0;
    for (int i = 0; i < n; ++i) escapes += set.has(units[i]) ? 1 : 0;
    if (escapes == 0) return text;
    const int size = n + 2 * escapes;
    ICharEncoding* utf16 = getUTF16Encoding().get();
    StringBlock block(*utf16, 2 * static_cast<std::int64_t>(size));
    wchar_t* p = reinterpret_cast<wchar_t*>(block.text());
    for (int i = 0; i < n; ++i) {
      p = writeUnit(p, units[i], set.has(units[i]));
    }
    return block.makeString<CString>(text->getLength() + 2 * escapes, utf16);
  }
  return rewrite(
      text, [&](unsigned int c) { return set.has(c); },
      [](TextBuilder& out, unsigned int c) { appendEscapedByte(out, c); });
}

String CURI::joinRawPath(std::initializer_list<PathPiece> pieces) {
  static const AsciiSet kSet = escapeSetAllowing(kPathAllowed);
  const auto unitOf = [](const PathPiece& piece, int i) {
    const wchar_t c = piece.units[i];
    return piece.form == PieceForm::kWindowsPath && c == L'\\' ? L'/' : c;
  };
  int size = 0;
  for (const PathPiece& piece : pieces) {
    // A raw piece, most of the text (a folder's path), is taken whole.
    if (piece.form == PieceForm::kRaw) {
      if (internal::findUnitOrSurrogate(piece.units, 0, piece.count, 0xD800) != piece.count) {
        return String();
      }
      size += piece.count;
      continue;
    }
    for (int i = 0; i < piece.count; ++i) {
      const wchar_t c = unitOf(piece, i);
      if (internal::isSurrogate(c)) return String();
      size += kSet.has(c) ? 3 : 1;
    }
  }
  ICharEncoding* utf16 = getUTF16Encoding().get();
  StringBlock block(*utf16, 2 * static_cast<std::int64_t>(size));
  wchar_t* p = reinterpret_cast<wchar_t*>(block.text());
  for (const PathPiece& piece : pieces) {
    if (piece.form == PieceForm::kRaw) {
      p = std::copy(piece.units, piece.units + piece.count, p);
      continue;
    }
    for (int i = 0; i < piece.count; ++i) {
      const wchar_t c = unitOf(piece, i);
      p = writeUnit(p, c, kSet.has(c));
    }
  }
  return block.makeString<CString>(size, utf16);
}

String CURI::escapeNonASCII(const String& text) {
  if (!text->isNull() && text->hasEncodingId(CUTF16CharEncoding::kId)) {
    return escapeNonASCIIUnits(text);
  }
  return rewrite(
      text, [](unsigned int c) { return c >= 128; }, appendEscapedUTF8);
}

int CURI::readEscapedByte(const IString& text, StringPosition* at) {
  // Reads on a copy, so that a failure at any of the three characters leaves the caller's position
  // where it was.
  StringPosition p = *at;
  if (text.nextChar(p) != '%') return -1;
  const int high = hexValue(text.nextChar(p));
  if (high < 0) return -1;
  const int low = hexValue(text.nextChar(p));
  if (low < 0) return -1;
  *at = p;
  return high * 16 + low;
}

bool CURI::readEscapedChar(const IString& text, StringPosition at, unsigned int* codePoint,
                           StringPosition* end) {
  StringPosition p = at;
  const int lead = readEscapedByte(text, &p);
  if (lead < 0) return false;
  *codePoint = static_cast<unsigned int>(lead);
  *end = p;
  // The outputs already describe the single byte. The returns below leave that as the answer
  // unless the whole sequence decodes, so "%C3x" gives U+00C3 and ends before the "x".
  if (lead < 0x80) return true;
  const int n = utf8SequenceLength(static_cast<unsigned char>(lead));
  if (n < 2) return true;
  unsigned char bytes[4] = {static_cast<unsigned char>(lead)};
  for (int i = 1; i < n; ++i) {
    const int byte = readEscapedByte(text, &p);
    if (byte < 0) return true;
    bytes[i] = static_cast<unsigned char>(byte);
  }
  unsigned int decoded = 0;
  // Strict decoding must use all n bytes. For "%E9%41%42" it does not, so U+00E9 stands alone and
  // "%41" is read as an escape of its own next.
  if (getUTF8Encoding()->decodeStrict(&decoded, bytes, n, 0) == n) {
    *codePoint = decoded;
    *end = p;
  }
  return true;
}

String CURI::unescape(const String& text, unsigned int lowest) {
  if (text->isNull()) return text;
  const IString& source = *text;
  // Nothing is built before the first escape that is replaced.
  std::optional<TextBuilder> out;
  StringPosition copyFrom = StringPosition::START;
  for (StringPosition percent = internal::findChar(source, L'%', StringPosition::START);
       !percent.isEnd();) {
    unsigned int codePoint;
    StringPosition after;
    if (readEscapedChar(source, percent, &codePoint, &after) && codePoint >= lowest) {
      if (!out) out.emplace(source.getEncoding(), source.getByteSize());
      out->appendRange(source, copyFrom, percent);
      out->appendCodePoint(codePoint);
      copyFrom = after;
      percent = internal::findChar(source, L'%', after);
    } else {
      percent = internal::findChar(source, L'%', source.movePosition(percent, 1));
    }
  }
  if (!out) return text;
  out->appendRange(source, copyFrom, StringPosition::END);
  return out->finish();
}

int CURI::findPathSegment(const String& path, const char* segment, int from) {
  std::vector<unsigned int> p;
  CodePointReader reader(*path);
  while (reader.next()) p.push_back(reader.current());
  // Mend: a start below 0 counts as 0; the search would read before the path.
  return findSegment(p.data(), static_cast<int>(p.size()), segment, from < 0 ? 0 : from);
}

void CURI::normalizePath(String& path) {
  if (path->isNull()) return;
  const int length = path->getLength();
  // Plain units are scanned for a dot segment at once, without a search for
  // the first "." before it.
  if (const wchar_t* units = internal::plainUnits(*path)) {
    if (!hasDotSegment(units, length)) return;
    ICharEncoding* utf16 = getUTF16Encoding().get();
    StringBlock block(*utf16, 2 * static_cast<std::int64_t>(length));
    wchar_t* p = reinterpret_cast<wchar_t*>(block.text());
    std::memcpy(p, units, 2 * static_cast<std::size_t>(length));
    const int normalized = normalizeInPlace(p, length);
    if (normalized == length) return;
    block.shorten(2 * normalized);
    path = block.makeString<CString>(normalized, utf16);
    return;
  }
  if (internal::findChar(*path, L'.', StringPosition::START).isEnd()) return;
  std::vector<unsigned int> p;
  p.reserve(static_cast<std::size_t>(length));
  CodePointReader reader(*path);
  while (reader.next()) p.push_back(reader.current());
  const int normalized = normalizeInPlace(p.data(), static_cast<int>(p.size()));
  if (normalized == static_cast<int>(p.size())) return;
  TextBuilder out(path->getEncoding(), normalized * 2);
  for (int i = 0; i < normalized; ++i) out.appendCodePoint(p[i]);
  path = out.finish();
}

int CURI::writeMergedPath(wchar_t* out, const wchar_t* base, int baseCount,
                          const wchar_t* reference, int referenceCount) {
  int folder = baseCount;
  while (folder > 0 && base[folder - 1] != L'/') --folder;
  wchar_t* p = std::copy(base, base + folder, out);
  p = std::copy(reference, reference + referenceCount, p);
  const int count = static_cast<int>(p - out);
  return hasDotSegment(out, count) ? normalizeInPlace(out, count) : count;
}

String CURI::mergePaths(const String& base, const String& reference) {
  if (base->isNull()) return reference;
  const wchar_t* baseUnits = internal::plainUnits(*base);
  const wchar_t* referenceUnits = reference->isNull() ? L"" : internal::plainUnits(*reference);
  if (baseUnits && referenceUnits) {
    const int baseCount = base->getLength();
    const int referenceCount = reference->isNull() ? 0 : reference->getLength();
    ICharEncoding* utf16 = getUTF16Encoding().get();
    StringBlock block(*utf16, 2 * (static_cast<std::int64_t>(baseCount) + referenceCount));
    const int count = writeMergedPath(reinterpret_cast<wchar_t*>(block.text()), baseUnits,
                                      baseCount, referenceUnits, referenceCount);
    block.shorten(2 * count);
    return block.makeString<CString>(count, utf16);
  }
  const StringPosition slash = internal::findLastOf(*base, L"/", -1);
  TextBuilder out(base->getEncoding(), base->getByteSize() + 2 * reference->getByteSize());
  if (!slash.isEnd()) out.appendRange(*base, StringPosition::START, base->movePosition(slash, 1));
  if (!reference->isNull()) out.appendString(*reference);
  String merged = out.finish();
  normalizePath(merged);
  return merged;
}

}  // namespace quon
