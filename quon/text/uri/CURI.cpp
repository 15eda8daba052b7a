/*
 * Splits a URI text into components and assembles, copies and queries them, keeping every text
 * field as a recipe in |fields_|: a held string, a range of another field, the decoding of one, or
 * a text built from several. Parsing and the component constructor first set raw fields, then
 * attach decoded forms and path parts that name their raw twin by field number. text() follows
 * those links on request and publishes the string it makes, while isNull() follows them without
 * making one. Because links are read late, code that changes a raw field must first freeze what
 * depends on it with keepDependents().
 */
#include "quon/text/uri/CURI.h"

#include "quon/core/errors/CParseError.h"
#include "quon/text/Encodings.h"
#include "quon/text/format/NumberConversion.h"
#include "quon/text/internal/TextBuilder.h"
#include "quon/text/internal/URIScan.h"

namespace quon {

using internal::TextBuilder;

namespace {

const unsigned int kSlash = '/';

// A component cut from |text|; the whole text is shared rather than sliced.
String slice(const String& text, StringPosition from, StringPosition to) {
  // Covers both ways of naming the whole text, END or its length, so no second string arises for a
  // range such as [0, length).
  if (from.index == 0 && (to.isEnd() || to.index == text->getLength())) return text;
  return String(text->substring(from, to));
}

using internal::findChar;
using internal::findLastOf;

StringPosition findFirstOf(const String& text, const wchar_t* set, StringPosition from) {
  return internal::findFirstOf(*text, set, from);
}

bool startsWithSlash(const String& text) { return !text->isNull() && text->charAt(0) == kSlash; }

using internal::endsWithSlash;

// A port text is a decimal number up to 65535; the parse error otherwise.
// Mend: the plain parse takes any 32-bit number, which names no port, and
// one above 2^31 - 1 would turn negative in the signed port.
int parsePort(const String& portText) {
  const std::uint32_t port = parseUInt32Whole(portText, 10);
  if (port > 65535) throw CParseError(String("Error parsing integer."));
  return static_cast<int>(port);
}

// The digits of a port text, [from, to) of |text|: the number up to
// 65535, else -1. The rule of parsePort, read in place.
int portNumber(const IString& text, StringPosition from, StringPosition to) {
  // An empty port text is no number: for the authority "h:" this gives -1, and parseAuthority()
  // then drops the host too.
  if (from.index >= to.index) return -1;
  int port = 0;
  for (StringPosition at = from; at.index < to.index;) {
    const unsigned int c = text.nextChar(at);
    if (c < '0' || c > '9') return -1;
    port = port * 10 + static_cast<int>(c - '0');
    // Checked after each digit, which also rules out overflow: |port| is at most 65535 before the
    // next step, so the product plus digit stays within 655359. "65536" goes 6553, then 65536, and
    // fails here; leading zeros do no harm, "0080" is 80.
    if (port > 65535) return -1;
  }
  return port;
}

}  // namespace

// A component to split: the text it is cut from and its range there. The
// field |of| keeps that text while the cut is read, so the cut holds no
// count of its own.
struct CURI::Cut {
  // The number of the field that owns |text|; new ranges found in this cut are set against it,
  // with positions used as they are.
  unsigned char of;
  const IString* text;
  StringPosition from;
  StringPosition to;

  // The code point at |at|, 0 at the end of the range.
  unsigned int charAt(StringPosition at) const {
    // The 0 at the end lets the parser look one character ahead without a bounds check of its own.
    return at.index < to.index ? text->charAt(at) : 0;
  }
  StringPosition next(StringPosition at) const { return text->movePosition(at, 1); }
  // The first of |set| at or after |at| in the range; its end when none.
  StringPosition firstOf(const wchar_t* set, StringPosition at) const {
    // The search runs over the whole underlying text, so a hit may lie beyond the range; within()
    // turns that into |to|. A result equal to |to| therefore means "not found".
    return within(internal::findFirstOf(*text, set, at));
  }
  StringPosition first(wchar_t c, StringPosition at) const {
    return within(internal::findChar(*text, c, at));
  }
  // The last of |set| in the range before |end|; END when none.
  StringPosition lastOf(const wchar_t* set, StringPosition end) const {
    // Besides answering for an empty range, this keeps |end.index| - 1 from going below 0 when the
    // range starts the text.
    if (end.index <= from.index) return StringPosition::END;
    const StringPosition found = findLastOf(*text, set, end.index - 1);
    // The backward search can run past the start of the range, for example into the scheme, so an
    // earlier hit counts as none.
    return !found.isEnd() && found.index >= from.index ? found : StringPosition::END;
  }
  StringPosition within(StringPosition found) const {
    return found.isEnd() || found.index > to.index ? to : found;
  }
};

CURI::CURI() : port_(-1), relative_(true), hierarchical_(true), sourceIsText_(false) {}

// Works for any IURI through its getters and ends with held strings; the CURI overloads below copy
// the fields as they are, links included, and make no string.
CURI::CURI(const IURI* other) : CURI() { assign(other); }

CURI::CURI(const CURI* other) : CURI() { *this = *other; }

// Delegates to the default constructor, so the base classes start fresh instead of being copied
// from |other|.
CURI::CURI(const CURI& other) : CURI() { *this = other; }

CURI::CURI(const String& text) : CURI() { parse(text); }

CURI::CURI(const String& scheme, const String& path, const String& host, const String& portText,
           const String& userInfo, const String& query, const String& fragment)
    : CURI(PathForm::kDecoded, scheme, path, host, portText, userInfo, query, fragment) {}

// Sets the raw fields first, the links to them next, and the already known decoded path last.
// |form| concerns the path alone; user info, query and fragment are escaped in both forms.
CURI::CURI(PathForm form, const String& scheme, const String& path, const String& host,
           const String& portText, const String& userInfo, const String& query,
           const String& fragment)
    : CURI() {
  fields_[kScheme].setHeld(scheme);
  relative_ = scheme->isNull();
  hierarchical_ = true;
  if (!userInfo->isNull()) fields_[kRawUserInfo].setHeld(escape(userInfo, kUserInfoAllowed));
  fields_[kHost].setHeld(host);
  fields_[kPortText].setHeld(portText);
  // Throws for an unusable number, unlike parseAuthority(), which drops the parts instead.
  if (!portText->isNull()) port_ = parsePort(portText);
  if (!userInfo->isNull() || !host->isNull() || !portText->isNull()) {
    // The authority is assembled from user info, host and port text when first asked for. A built
    // field has no single source, so its 0 is a mere filler.
    fields_[kRawAuthority].setDerived(internal::URIField::Kind::kBuilt, 0);
  }
  // Below a host a path starts with "/"; otherwise the path as given, not
  // copied (a copy is a counted reference more).
  const bool slash = !path->isNull() && !host->isNull() && !startsWithSlash(path);
  const String slashed = slash ? String(L"/") + path : String();
  const String& full = slash ? slashed : path;
  bool normalized = false;
  if (!path->isNull()) {
    String raw = form == PathForm::kRaw ? full : escape(full, kPathAllowed);
    // The address before normalizePath() tells afterwards whether the path was replaced: a
    // different string means that segments may be gone, and |full| can no longer serve as the
    // decoded path.
    const IString* escaped = raw.get();
    normalizePath(raw);
    normalized = raw.get() != escaped;
    fields_[kRawPath].setHeld(raw);
    // Cuts the raw path, so that field must be set by now.
    splitPath();
  }
  if (!query->isNull()) fields_[kRawQuery].setHeld(escape(query, kQueryAllowed));
  if (!fragment->isNull()) fields_[kRawFragment].setHeld(escape(fragment, kQueryAllowed));
  rebuildSchemeSpecificPart();
  decodeComponents();
  // Every escape of a path escaped here stands for one ASCII code point, so
  // decoding gives the units of |full| back: they are the decoded path.
  if (form == PathForm::kDecoded && !path->isNull() && !normalized && internal::plainUnits(*full)) {
    fields_[kPath].setHeld(full);
  }
}

CURI::CURI(const IURI* base, const CURI* relative) : CURI() {
  // The copy is what gets resolved; |relative| itself stays as it was.
  assign(relative);
  resolve(base);
}

// The fields release the texts themselves.
CURI::~CURI() = default;

void CURI::destructorBody() {
  for (internal::URIField& field : fields_) field.setAbsent();
  // With the source gone, toString() must not take its shortcut through it; it now finds all parts
  // null and gives the empty string.
  sourceIsText_ = false;
}

P<CURI> CURI::create(const String& scheme, const String& path, const String& host,
                     const String& portText, const String& userInfo, const String& query,
                     const String& fragment) {
  return P<CURI>::adopt(new CURI(scheme, path, host, portText, userInfo, query, fragment));
}

P<CURI> CURI::createFromRawPath(const String& scheme, const String& rawPath, const String& host,
                                const String& portText, const String& userInfo) {
  return P<CURI>::adopt(
      new CURI(PathForm::kRaw, scheme, rawPath, host, portText, userInfo, String(), String()));
}

P<CURI> CURI::create(const CURI* other) { return P<CURI>::adopt(new CURI(other)); }

// Ends with no links between fields: raw and decoded forms are taken separately as |other| gives
// them, so nothing is parsed or decoded again here. That is why the source can be absent
// afterwards.
void CURI::assign(const IURI* other) {
  sourceIsText_ = false;
  fields_[kSource].setAbsent();
  fields_[kScheme].setHeld(other->getScheme());
  fields_[kRawSchemeSpecificPart].setHeld(other->getRawSchemeSpecificPart());
  fields_[kSchemeSpecificPart].setHeld(other->getSchemeSpecificPart());
  fields_[kRawAuthority].setHeld(other->getRawAuthority());
  fields_[kAuthority].setHeld(other->getAuthority());
  fields_[kRawUserInfo].setHeld(other->getRawUserInfo());
  fields_[kUserInfo].setHeld(other->getUserInfo());
  fields_[kHost].setHeld(other->getHost());
  fields_[kPortText].setHeld(other->getPortText());
  port_ = other->getPort();
  fields_[kRawPath].setHeld(other->getRawPath());
  fields_[kPath].setHeld(other->getPath());
  fields_[kRawFileName].setHeld(other->getRawFileName());
  fields_[kFileName].setHeld(other->getFileName());
  fields_[kRawName].setHeld(other->getRawName());
  fields_[kName].setHeld(other->getName());
  fields_[kRawExtension].setHeld(other->getRawExtension());
  fields_[kExtension].setHeld(other->getExtension());
  fields_[kRawParentPath].setHeld(other->getRawParentPath());
  fields_[kParentPath].setHeld(other->getParentPath());
  fields_[kRawQuery].setHeld(other->getRawQuery());
  fields_[kQuery].setHeld(other->getQuery());
  fields_[kRawFragment].setHeld(other->getRawFragment());
  fields_[kFragment].setHeld(other->getFragment());
  relative_ = other->isRelative();
  hierarchical_ = other->isHierarchical();
}

// A copy shares the other's source and the strings it made so far; what it
// would make from them is the same text.
CURI& CURI::operator=(const CURI& other) {
  if (this == &other) return *this;
  // Links are field numbers, not pointers, so a range copied here refers to this object's own
  // source, which is copied in the same loop.
  for (int i = 0; i < kFieldCount; ++i) fields_[i] = other.fields_[i];
  port_ = other.port_;
  relative_ = other.relative_;
  hierarchical_ = other.hierarchical_;
  sourceIsText_ = other.sourceIsText_;
  return *this;
}

void CURI::setQuery(const String& query) {
  // The source still has the old query, so toString() must assemble the text from the fields from
  // now on.
  sourceIsText_ = false;
  // Must come before the change. A raw scheme-specific part that is still to be built would
  // otherwise pick up the new query; it keeps the old one, while toString() of a hierarchical URI
  // writes the new one.
  keepDependents(kRawQuery);
  fields_[kQuery].setHeld(query);
  fields_[kRawQuery].setHeld(escape(query, kQueryAllowed));
}

// Recursive along the links: for a parsed URI the file name is decoded from the raw file name,
// which is cut from the source. Each string made on the way stays with its field, so a later
// request ends at made().
String CURI::text(Field field) const {
  using Kind = internal::URIField::Kind;
  const internal::URIField& f = fields_[field];
  if (IString* made = f.made()) return String(made);
  String made;
  switch (f.kind()) {
    case Kind::kAbsent:
    case Kind::kHeld:
      return String();
    case Kind::kRange:
      made = slice(text(static_cast<Field>(f.of())), f.from(), f.to());
      break;
    case Kind::kDecoded:
      made = decode(text(static_cast<Field>(f.of())));
      break;
    case Kind::kNormalized:
      made = decode(text(static_cast<Field>(f.of())));
      normalizePath(made);
      break;
    // A built field other than the raw authority is taken for the raw scheme-specific part.
    // Another kind of built field would need its own branch here and in keepDependents().
    case Kind::kBuilt: {
      TextBuilder out(getUTF16Encoding());
      if (field == kRawAuthority) {
        appendAuthority(out);
      } else {
        appendHierarchicalPart(out);
      }
      made = out.finish();
      break;
    }
  }
  // Returns what publish() gives rather than |made|, because another thread may have made the same
  // text meanwhile and one string is kept.
  return f.publish(made);
}

bool CURI::isNull(Field field) const {
  using Kind = internal::URIField::Kind;
  const internal::URIField& f = fields_[field];
  switch (f.kind()) {
    case Kind::kAbsent:
      return true;
    case Kind::kHeld:
      return f.made()->isNull();
    case Kind::kDecoded:
    case Kind::kNormalized:
      return isNull(static_cast<Field>(f.of()));
    case Kind::kRange:
    case Kind::kBuilt:
      break;
  }
  return false;
}

// Freezes direct dependents only. That is enough: the decoded file name, say, goes on reading the
// raw file name, which now holds its own string.
void CURI::keepDependents(Field field) {
  using Kind = internal::URIField::Kind;
  const bool inAuthority = field == kRawUserInfo || field == kHost || field == kPortText;
  const bool inHierarchicalPart = inAuthority || field == kRawAuthority || field == kRawPath ||
                                  field == kRawQuery || field == kRawFragment;
  for (int i = 0; i < kFieldCount; ++i) {
    const internal::URIField& f = fields_[i];
    // Built fields are excluded because their filler 0 is also the number of kSource and would
    // look like a link to it; the next line decides them by the parts they are assembled from.
    bool dependent = f.of() == field && f.kind() != Kind::kHeld && f.kind() != Kind::kAbsent &&
                     f.kind() != Kind::kBuilt;
    if (f.kind() == Kind::kBuilt) dependent = i == kRawAuthority ? inAuthority : inHierarchicalPart;
    if (dependent) fields_[i].setHeld(text(static_cast<Field>(i)));
  }
}

// Keeps ranges one level deep, so that reading one takes a single step. If |of| is the range [2,
// 20) of the source, [2, 3) within it is stored as [4, 5) of the source. Index and offset are both
// shifted, so |from| and |to| must be real places, not END.
void CURI::setRange(Field field, Field of, StringPosition from, StringPosition to) {
  const internal::URIField& base = fields_[of];
  if (base.kind() == internal::URIField::Kind::kRange) {
    const StringPosition start = base.from();
    fields_[field].setRange(base.of(), {start.index + from.index, start.offset + from.offset},
                            {start.index + to.index, start.offset + to.offset});
  } else {
    fields_[field].setRange(of, from, to);
  }
}

// For a field that is no range, the text is made now and the cut covers all of it. The pointer in
// the cut holds no reference, so the owning field must not change while the cut is in use. The
// callers here rule out a null field first.
CURI::Cut CURI::cut(Field field) const {
  const internal::URIField& f = fields_[field];
  const bool range = f.kind() == internal::URIField::Kind::kRange;
  const Field of = range ? static_cast<Field>(f.of()) : field;
  const IString* text = &kept(of);
  if (range) return {of, text, f.from(), f.to()};
  return {field, text, StringPosition::START, endOf(*text)};
}

const IString& CURI::kept(Field field) const {
  if (const IString* made = fields_[field].made()) return *made;
  // Made now; the field keeps it from then on (a null text is the shared
  // null string, which lives as long as the process).
  return *text(field);
}

void CURI::parse(const String& text) {
  // Escapes of ASCII characters stay, so "%2F" or "%3F" cannot act as a delimiter in the splitting
  // below.
  fields_[kSource].setHeld(unescapeNonASCII(String::toWCharString(text)));
  const String source = this->text(kSource);
  const StringPosition end = endOf(*source);
  const StringPosition first = findFirstOf(source, L":/?#", StringPosition::START);
  // A colon ends a scheme only when no "/", "?" or "#" comes before it: "s:x" has the scheme "s",
  // while "a/b:c" is a relative path.
  if (!first.isEnd() && source->getChar(first) == ':') {
    setRange(kScheme, kSource, StringPosition::START, first);
    setRange(kRawSchemeSpecificPart, kSource, source->movePosition(first, 1), end);
    relative_ = false;
  } else {
    setRange(kRawSchemeSpecificPart, kSource, StringPosition::START, end);
    relative_ = true;
  }
  parseSchemeSpecificPart();
  decodeComponents();
  if (!isNull(kPath)) {
    // Replaces the plain decoding that decodeComponents() has just set, so it must come after it.
    // The path parts are still cut from the raw path: "/a/../b.txt" has the path "/b.txt" but the
    // parent path "/a/../".
    fields_[kPath].setDerived(internal::URIField::Kind::kNormalized, kRawPath);
    splitPath();
    decodePathParts();
  }
}

void CURI::parseSchemeSpecificPart() {
  const Cut s = cut(kRawSchemeSpecificPart);
  const Field of = static_cast<Field>(s.of);
  const bool slash = s.charAt(s.from) == kSlash;
  // A scheme not followed by "/" makes the URI opaque. All the rest is its raw path, "?" and "#"
  // included: "s:a?b#c" has the path "a?b#c" and neither query nor fragment.
  if (!slash && !isNull(kScheme)) {
    hierarchical_ = false;
    setRange(kRawPath, of, s.from, s.to);
    return;
  }
  hierarchical_ = true;
  StringPosition at = s.from;
  const bool authority = slash && s.charAt(s.next(s.from)) == kSlash;
  if (authority) {
    const StringPosition from = s.next(s.next(s.from));
    const StringPosition end = s.firstOf(L"/?#", from);
    setRange(kRawAuthority, of, from, end);
    // Reads the raw authority back through cut(), so the range has to be set first.
    parseAuthority();
    at = end;
  }
  unsigned int c = s.charAt(at);
  // The second condition admits relative paths such as "a/b". After an authority a path can start
  // only with "/", because the authority ended at "/", "?", "#" or the end.
  if (c == kSlash || (isNull(kScheme) && !authority && !slash)) {
    const StringPosition end = s.firstOf(L"?#", at);
    if (end.index > at.index) setRange(kRawPath, of, at, end);
    at = end;
    c = s.charAt(at);
  }
  if (c == '?') {
    const StringPosition from = s.next(at);
    // Only "#" ends the query, so further "?" belong to it; likewise the fragment takes everything
    // up to the end, further "#" included.
    const StringPosition end = s.first(L'#', from);
    setRange(kRawQuery, of, from, end);
    at = end;
    c = s.charAt(at);
  }
  if (c == '#') setRange(kRawFragment, of, s.next(at), s.to);
}

void CURI::dropAuthorityParts() {
  fields_[kHost].setAbsent();
  fields_[kRawUserInfo].setAbsent();
  fields_[kPortText].setAbsent();
  port_ = -1;
}

void CURI::parseAuthority() {
  // Clears what an earlier authority left, since the branches below set only the parts they find.
  dropAuthorityParts();
  const Cut a = cut(kRawAuthority);
  const Field of = static_cast<Field>(a.of);
  StringPosition hostStart = a.from;
  // The first "@" ends the user info, so "u@h@x" gives the host "h@x".
  const StringPosition at = a.first(L'@', a.from);
  if (at.index < a.to.index) {
    setRange(kRawUserInfo, of, a.from, at);
    hostStart = a.next(at);
  }
  // Looking for "]" as well keeps the colons of a bracketed host from being read as a port mark:
  // "[::1]" ends in "]" and is all host, "[::1]:80" ends in a colon and digits and has port 80.
  // The comparison with |hostStart| does the same for user info: in "u:p@h" the colon at 1 lies
  // before the host at 4.
  const StringPosition last = a.lastOf(L":]", a.to);
  if (!last.isEnd() && a.text->getChar(last) == ':' && last.index >= hostStart.index) {
    const StringPosition portStart = a.next(last);
    port_ = portNumber(*a.text, portStart, a.to);
    if (port_ < 0) {
      // Also takes back the user info set above; the raw authority keeps its range, so toString()
      // still writes "h:x" as it was given.
      dropAuthorityParts();
    } else {
      setRange(kHost, of, hostStart, last);
      setRange(kPortText, of, portStart, a.to);
    }
  } else {
    setRange(kHost, of, hostStart, a.to);
  }
}

// Each decoded field as the decoding of its raw twin.
void CURI::decodeComponents() {
  using Kind = internal::URIField::Kind;
  fields_[kSchemeSpecificPart].setDerived(Kind::kDecoded, kRawSchemeSpecificPart);
  fields_[kAuthority].setDerived(Kind::kDecoded, kRawAuthority);
  fields_[kUserInfo].setDerived(Kind::kDecoded, kRawUserInfo);
  fields_[kPath].setDerived(Kind::kDecoded, kRawPath);
  fields_[kQuery].setDerived(Kind::kDecoded, kRawQuery);
  fields_[kFragment].setDerived(Kind::kDecoded, kRawFragment);
  decodePathParts();
}

void CURI::splitPath() {
  fields_[kRawFileName].setAbsent();
  fields_[kRawName].setAbsent();
  fields_[kRawExtension].setAbsent();
  fields_[kRawParentPath].setAbsent();
  if (isNull(kRawPath)) return;
  const Cut p = cut(kRawPath);
  const Field of = static_cast<Field>(p.of);
  const StringPosition lastSlash = p.lastOf(L"/", p.to);
  // A path ending in "/" names a folder: it gets a name but neither file name nor extension.
  const bool folder = !lastSlash.isEnd() && lastSlash.index == p.to.index - 1;
  if (!folder) {
    const StringPosition name = lastSlash.isEnd() ? p.from : p.next(lastSlash);
    setRange(kRawFileName, of, name, p.to);
    setRange(kRawName, of, name, p.to);
    const StringPosition dot = p.lastOf(L".", p.to);
    // The dot must lie within the last segment: "/a.b/c" has no extension. The extension includes
    // its dot, and a name such as ".rc" is all extension.
    if (!dot.isEnd() && dot.index >= name.index) setRange(kRawExtension, of, dot, p.to);
    if (!lastSlash.isEnd()) setRange(kRawParentPath, of, p.from, p.next(lastSlash));
    return;
  }
  // The root path "/" is its own parent and has no name.
  if (p.to.index - p.from.index == 1) {
    setRange(kRawParentPath, of, p.from, p.to);
    return;
  }
  // The search starts before the closing slash. In "/a/b/" that slash is at 4 and the one found at
  // 2, so the name is [3, 4), "b", and the parent path [0, 3), "/a/".
  const StringPosition slash = p.lastOf(L"/", lastSlash);
  if (slash.isEnd()) {
    // "a/": the name is the one segment; there is no parent path.
    setRange(kRawName, of, p.from, lastSlash);
    return;
  }
  setRange(kRawName, of, p.next(slash), lastSlash);
  setRange(kRawParentPath, of, p.from, p.next(slash));
}

void CURI::decodePathParts() {
  using Kind = internal::URIField::Kind;
  fields_[kFileName].setDerived(Kind::kDecoded, kRawFileName);
  fields_[kName].setDerived(Kind::kDecoded, kRawName);
  fields_[kExtension].setDerived(Kind::kDecoded, kRawExtension);
  fields_[kParentPath].setDerived(Kind::kDecoded, kRawParentPath);
}

void CURI::appendField(TextBuilder& out, Field field) const {
  const internal::URIField& f = fields_[field];
  if (!f.made() && f.kind() == internal::URIField::Kind::kRange) {
    out.appendRange(*text(static_cast<Field>(f.of())), f.from(), f.to());
  } else {
    out.appendString(*text(field));
  }
}

bool CURI::plainUnitsOf(Field field, PlainUnits* out) const {
  if (isNull(field)) {
    *out = {nullptr, 0, true};
    return true;
  }
  const Cut c = cut(field);
  // Adding indexes to the unit pointer below relies on plain text having one unit per index; other
  // texts are refused here.
  const wchar_t* units = internal::plainUnits(*c.text);
  if (!units) return false;
  *out = {units + c.from.index, c.to.index - c.from.index, false};
  return true;
}

bool CURI::rawPathStartsWithSlash() const {
  if (isNull(kRawPath)) return false;
  const Cut path = cut(kRawPath);
  return path.charAt(path.from) == kSlash;
}

void CURI::appendAuthority(TextBuilder& out) const {
  // Tests for null, not for empty, so an empty user info still writes its "@".
  if (!isNull(kRawUserInfo)) {
    appendField(out, kRawUserInfo);
    out.appendLatin1("@", 1);
  }
  if (!isNull(kHost)) appendField(out, kHost);
  if (!isNull(kPortText)) {
    out.appendLatin1(":", 1);
    appendField(out, kPortText);
  }
}

void CURI::appendHierarchicalPart(TextBuilder& out) const {
  if (!isNull(kRawAuthority)) {
    out.appendLatin1("//", 2);
    appendField(out, kRawAuthority);
  }
  if (!isNull(kRawPath)) appendField(out, kRawPath);
  if (!isNull(kRawQuery)) {
    out.appendLatin1("?", 1);
    appendField(out, kRawQuery);
  }
  if (!isNull(kRawFragment)) {
    out.appendLatin1("#", 1);
    appendField(out, kRawFragment);
  }
}

void CURI::rebuildSchemeSpecificPart() {
  // Nothing is assembled yet: the text will reflect the parts at the first request, which is why
  // keepDependents() has to run before a part changes.
  fields_[kRawSchemeSpecificPart].setDerived(internal::URIField::Kind::kBuilt, 0);
}

String CURI::toString() const {
  if (sourceIsText_) return text(kSource);
  const bool any = !isNull(kScheme) || !isNull(kRawAuthority) || !isNull(kRawPath) ||
                   !isNull(kRawQuery) || !isNull(kRawFragment);
  if (!any) return String::empty();
  TextBuilder out(getUTF16Encoding());
  if (!isNull(kScheme)) {
    appendField(out, kScheme);
    out.appendLatin1(":", 1);
  }
  // An opaque URI has its "?" and "#" inside the raw path, so that path is all there is to write
  // after the scheme.
  if (hierarchical_) {
    appendHierarchicalPart(out);
  } else if (!isNull(kRawPath)) {
    appendField(out, kRawPath);
  }
  return out.finish();
}

bool CURI::isEmpty() const {
  if (!isNull(kScheme) || !isNull(kUserInfo) || !isNull(kHost) || !isNull(kPortText) ||
      !isNull(kQuery) || !isNull(kFragment)) {
    return false;
  }
  // Looks at the decoded path, which parsing normalizes: the text "a/.." gives an empty path and
  // thus an empty URI.
  return isNull(kPath) || kept(kPath).isEmpty();
}

bool CURI::isFolderPath() const { return endsWithSlash(text(kPath)); }

bool CURI::isScheme(const String& name) const {
  return !isNull(kScheme) && !name->isNull() && text(kScheme)->equalsIgnoreCase(name.get(), 0, -1);
}

bool CURI::isExtension(const String& extension) const {
  // Without an extension, an argument of length 0 is the match. Otherwise the argument needs the
  // dot: ".txt", not "txt".
  if (isNull(kExtension)) return extension->getLength() == 0;
  return !extension->isNull() && text(kExtension)->equalsIgnoreCase(extension.get(), 0, -1);
}

bool CURI::isRootPath() const { return !isNull(kPath) && text(kPath)->equals(L"/", 0, -1); }

bool CURI::isInRoot() const {
  // True for "/a" and "/a/", and for "/" itself, since splitPath() makes the root its own parent.
  return !isNull(kParentPath) && text(kParentPath)->equals(L"/", 0, -1);
}

P<IURI> CURI::clone() const { return P<CURI>::adopt(new CURI(this)); }

// Restores as escapes the characters that parse() unescaped: "%C3%A9" is kept as U+00E9 and
// written as "%C3%A9" again.
String CURI::toASCIIString() const { return escapeNonASCII(toString()); }

}  // namespace quon
