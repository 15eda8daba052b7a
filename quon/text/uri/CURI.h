#ifndef QUON_TEXT_URI_CURI_H
#define QUON_TEXT_URI_CURI_H

#include <initializer_list>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/text/StringPosition.h"
#include "quon/text/internal/URIField.h"
#include "quon/text/uri/IURI.h"

namespace quon {

namespace internal {
class TextBuilder;
}  // namespace internal

// The library's URI, after RFC 2396: every component in its raw
// (percent-escaped) and its decoded form, absent ones as null strings.
// Decoded forms are the unescaping of the raw ones, except that parsing
// also normalizes the decoded path ("." and ".." segments). Host and port
// text have one form. Parsing never fails: any text gives a URI.
//
//   CURI uri(L"s://u@h:8080/a/b.txt?x=1#top");
//   uri.getHost();       // "h"
//   uri.getExtension();  // ".txt"
//   uri.getPort();       // 8080
//
// Ports above 65535 and port texts that are not decimal numbers count as
// unparsable: host, user info and port text are then null and the port -1,
// while the raw authority keeps its text.
//
// A parsed URI keeps its text once: components are ranges of it, and each
// component's string, decoded form and path part is made on first request
// (getters share it from then on). A resolved one mostly keeps its new text
// so, and gives it as its text form.
//
// Not locked: built by one thread, then only read (by any number of threads:
// a field made by two at once keeps one string).
class CURI : public CObject, public virtual IURI {
 public:
  // The allowed sets of escape, by component.
  static const wchar_t kUserInfoAllowed[];
  static const wchar_t kPathAllowed[];
  static const wchar_t kQueryAllowed[];  // also the fragment's

  // Every text field null, port -1, relative and hierarchical.
  CURI();
  // Copies (assign).
  explicit CURI(const IURI* other);
  explicit CURI(const CURI* other);
  CURI(const CURI& other);
  // Parses |text| (see the class comment).
  explicit CURI(const String& text);
  // From decoded components, each null when absent; escapes each for its
  // place. A path that does not start with "/" gets one when a host is
  // given. Raises CParseError for a port text that is not a decimal number
  // up to 65535.
  CURI(const String& scheme, const String& path, const String& host, const String& portText,
       const String& userInfo, const String& query, const String& fragment);
  // A copy of |relative| resolved against |base|.
  CURI(const IURI* base, const CURI* relative);
  ~CURI() override;

  static P<CURI> create(const String& scheme, const String& path, const String& host,
                        const String& portText, const String& userInfo, const String& query,
                        const String& fragment);
  static P<CURI> create(const CURI* other);
  // As create(scheme, decode(rawPath), host, portText, userInfo, null,
  // null), for a raw path that joinRawPath made: the path is not escaped a
  // second time and its decoded form is made on first request.
  static P<CURI> createFromRawPath(const String& scheme, const String& rawPath, const String& host,
                                   const String& portText, const String& userInfo);
  // A copy of |uri| read as a folder: "/" appended to a path that is not
  // empty and does not end with one.
  //   asFolder(file:///C:/work) is file:///C:/work/
  static CURI asFolder(const IURI* uri);

  // Copies every field of |other| through its getters.
  void assign(const IURI* other);
  CURI& operator=(const CURI& other);
  // Sets the query and its raw form; nothing else changes.
  void setQuery(const String& query);

  // [scheme ":"] ["//" raw authority] [raw path] ["?" raw query]
  // ["#" raw fragment]; an opaque URI is scheme ":" and its raw path.
  String toString() const override;

  // --- Texts -----------------------------------------------------------------

  // Each code point of the escape set (controls, space, "\"#$%&+,/:;<=>?@[\]^`{|}"
  // and DEL) that is not in |allowed| (may be null) as "%" and two
  // upper-case hexadecimal digits; code points from 128 up are kept. Null
  // gives null.
  //   escape(L"a b%", kPathAllowed) == "a%20b%25"
  static String escape(const String& text, const wchar_t* allowed);
  // Every escape of a code point of at least |lowest| replaced by the code
  // point; UTF-8 sequences of escapes give one code point, and a byte that
  // starts none stands for itself (so "%E9" alone is U+00E9). Null gives
  // null.
  //   unescape(L"%41%C3%A9", 128) == "%41" U+00E9
  static String unescape(const String& text, unsigned int lowest);
  static String decode(const String& text) { return unescape(text, 0); }
  static String unescapeNonASCII(const String& text) { return unescape(text, 128); }
  // Every code point from 128 up as its escaped UTF-8 bytes; an unpaired
  // surrogate of a UTF-16 text as those of U+FFFD ("%EF%BF%BD").
  static String escapeNonASCII(const String& text);
  // The escaped character at |at|: its code point, and the place after it in
  // |end|; false when no "%" and two hexadecimal digits stand there.
  static bool readEscapedChar(const IString& text, StringPosition at, unsigned int* codePoint,
                              StringPosition* end);
  // One "%" and two hexadecimal digits at |at|: the byte, and |at| moved past
  // them; -1 (|at| unchanged) when there are none.
  static int readEscapedByte(const IString& text, StringPosition* at);
  // Removes "." segments and each ".." with the segment before it (RFC 2396
  // section 5.2, steps 6b to 6e); leading ".." stay.
  //   "/a/b/../c" -> "/a/c", "a/.." -> "", "/../x" stays
  static void normalizePath(String& path);
  // The code-point index of the first occurrence of |segment| in |path| at
  // or after |from| that starts the path or follows "/", and ends it or is
  // followed by "/"; -1 when there is none.
  //   findPathSegment(L"a/../..x/..", "..", 3) == 9
  static int findPathSegment(const String& path, const char* segment, int from);
  // How joinRawPath writes a piece: as it stands (already the escaping of
  // a path), escaped for a path, or a Windows path escaped for a path with
  // each "\\" read as "/".
  enum class PieceForm { kRaw, kEscaped, kWindowsPath };
  // UTF-16 units of a raw path.
  struct PathPiece {
    const wchar_t* units;
    int count;
    PieceForm form;
  };
  // The pieces joined into one new UTF-16 string, measured first and
  // written into one buffer; every escape it writes stands for an ASCII
  // code point. Null when a piece holds a surrogate unit, which decoding
  // would not give back: the caller then goes through the components.
  //   joinRawPath({{L"/a b/", 5, kRaw}, {L"c d", 3, kEscaped}}) == "/a b/c%20d"
  static String joinRawPath(std::initializer_list<PathPiece> pieces);
  // |reference| against the folder of |base| (raw paths), normalized.
  static String mergePaths(const String& base, const String& reference);

  // --- IURI ------------------------------------------------------------------

  bool isEmpty() const override;
  bool isRelative() const override { return relative_; }
  bool isHierarchical() const override { return hierarchical_; }
  bool isFolderPath() const override;
  bool isWithin(const IURI* other) const override;
  bool hasScheme() const override { return !isNull(kScheme); }
  bool isScheme(const String& name) const override;
  String getScheme() const override { return text(kScheme); }
  String getSchemeSpecificPart() const override { return text(kSchemeSpecificPart); }
  String getRawSchemeSpecificPart() const override { return text(kRawSchemeSpecificPart); }
  bool hasAuthority() const override { return !isNull(kAuthority); }
  String getAuthority() const override { return text(kAuthority); }
  String getRawAuthority() const override { return text(kRawAuthority); }
  bool hasUserInfo() const override { return !isNull(kUserInfo); }
  String getUserInfo() const override { return text(kUserInfo); }
  String getRawUserInfo() const override { return text(kRawUserInfo); }
  bool hasHost() const override { return !isNull(kHost); }
  String getHost() const override { return text(kHost); }
  bool hasPort() const override { return !isNull(kPortText); }
  String getPortText() const override { return text(kPortText); }
  int getPort() const override { return port_; }
  bool hasPath() const override { return !isNull(kPath); }
  String getPath() const override { return text(kPath); }
  String getRawPath() const override { return text(kRawPath); }
  bool hasFileName() const override { return !isNull(kFileName); }
  String getFileName() const override { return text(kFileName); }
  String getRawFileName() const override { return text(kRawFileName); }
  bool hasName() const override { return !isNull(kName); }
  String getName() const override { return text(kName); }
  String getRawName() const override { return text(kRawName); }
  bool isExtension(const String& extension) const override;
  bool hasExtension() const override { return !isNull(kExtension); }
  String getExtension() const override { return text(kExtension); }
  String getRawExtension() const override { return text(kRawExtension); }
  bool hasParentPath() const override { return !isNull(kParentPath); }
  String getParentPath() const override { return text(kParentPath); }
  String getRawParentPath() const override { return text(kRawParentPath); }
  P<IURI> getParent() const override;
  P<IURI> getFolder() const override;
  bool hasQuery() const override { return !isNull(kQuery); }
  String getQuery() const override { return text(kQuery); }
  String getRawQuery() const override { return text(kRawQuery); }
  P<IEnum> getQueryNames() const override;
  String getQueryValue(const String& name) const override { return findQueryValue(name); }
  bool hasFragment() const override { return !isNull(kFragment); }
  String getFragment() const override { return text(kFragment); }
  String getRawFragment() const override { return text(kRawFragment); }
  bool isRootPath() const override;
  bool isInRoot() const override;
  void resolve(const IURI* base) override;
  void relativize(const IURI* target) override;
  P<IURI> clone() const override;
  String toASCIIString() const override;
  String toFileURL() const override;

  // The decoded value of the first pair |name| (ignoring case) of the raw
  // query, or null.
  String findQueryValue(const String& name) const;

 protected:
  // Releases the texts now, leaving null strings; for a subclass that
  // must drop them before its own teardown. The destructor needs no call:
  // the members release them anyway.
  void destructorBody();

  // Parsing steps, in order: the scheme, the scheme-specific part, the
  // authority; then the decoded forms and the path parts.
  void parse(const String& text);
  void parseSchemeSpecificPart();
  void parseAuthority();
  void decodeComponents();
  void splitPath();
  void decodePathParts();

 private:
  // Whether the components constructor's path is decoded or already raw.
  enum class PathForm { kDecoded, kRaw };
  CURI(PathForm form, const String& scheme, const String& path, const String& host,
       const String& portText, const String& userInfo, const String& query, const String& fragment);

  // ["//" raw authority] [raw path] ["?" raw query] ["#" raw fragment],
  // each only when present.
  void appendHierarchicalPart(internal::TextBuilder& out) const;
  // [raw user info "@"] [host] [":" port text].
  void appendAuthority(internal::TextBuilder& out) const;
  void rebuildSchemeSpecificPart();
  // An unparsable port: no host, user info or port text; port -1.
  void dropAuthorityParts();
  // resolve()'s raw path: mergePaths(|base|, raw path). When every text
  // involved is plain UTF-16, the whole resolved text is written in one
  // block that the source holds and toString() gives back, the raw
  // scheme-specific part, path, query and fragment becoming ranges of it;
  // false (nothing changed) otherwise.
  bool mergeInOneText(const String& base);
  // mergePaths() on plain units: |base| up to its last "/" and |reference|
  // at |out|, dot segments removed; the count written (at most the two
  // counts' sum).
  static int writeMergedPath(wchar_t* out, const wchar_t* base, int baseCount,
                             const wchar_t* reference, int referenceCount);

  // The text fields, in the order of the class comment; the source text
  // that ranges are cut from stands before the first.
  enum Field : unsigned char {
    kSource,
    kScheme,
    kRawSchemeSpecificPart,
    kSchemeSpecificPart,
    kRawAuthority,
    kAuthority,
    kRawUserInfo,
    kUserInfo,
    kHost,
    kPortText,
    kRawPath,
    kPath,
    kRawFileName,
    kFileName,
    kRawName,
    kName,
    kRawExtension,
    kExtension,
    kRawParentPath,
    kParentPath,
    kRawQuery,
    kQuery,
    kRawFragment,
    kFragment,
    kFieldCount
  };

  // The text of |field|, made on first request.
  String text(Field field) const;
  // The same text, made now when it is not yet, read without a counted
  // reference: the field keeps it until the field changes.
  const IString& kept(Field field) const;
  // Whether the text of |field| is the null string, without making it.
  bool isNull(Field field) const;
  // Makes every field made from |field| (raw text, a range, an assembled
  // part) hold its text, before |field| changes.
  void keepDependents(Field field);
  // Sets |field| to the range [from, to) of the text |of| is cut from: a
  // range of a range refers to the text below it.
  void setRange(Field field, Field of, StringPosition from, StringPosition to);

  // The text of |field|, made only when it is no range.
  void appendField(internal::TextBuilder& out, Field field) const;
  // A field's text as plain UTF-16 units (internal::plainUnits), read in
  // place (valid while the fields keep their texts): none for a null field.
  struct PlainUnits {
    const wchar_t* units;
    int count;
    bool null;
  };
  // False when the text of |field| is not plain.
  bool plainUnitsOf(Field field, PlainUnits* out) const;
  // Whether the raw path is not null and starts with "/", read in place.
  bool rawPathStartsWithSlash() const;
  struct Cut;
  // |field| as the text it is cut from and its range there.
  Cut cut(Field field) const;

  internal::URIField fields_[kFieldCount];
  int port_;
  bool relative_;
  bool hierarchical_;
  // The source is the text form (resolve() wrote it so) until a field
  // changes.
  bool sourceIsText_;
};

}  // namespace quon

#endif  // QUON_TEXT_URI_CURI_H
