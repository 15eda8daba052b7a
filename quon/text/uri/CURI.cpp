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
int parsePort(const String& portText) {
  const std::uint32_t port = parseUInt32Whole(portText, 10);
  if (port > 65535) throw CParseError(String("Error parsing integer."));
  return static_cast<int>(port);
}

// decoded = decode(raw), without touching the counts when it already holds
// the same string (most components hold no escape).
void decodeInto(String& decoded, const String& raw) {
  if (decoded.get() == raw.get()) {
    if (raw->isNull() || internal::findChar(*raw, L'%', StringPosition::START).isEnd()) return;
  }
  decoded = CURI::decode(raw);
}

}  // namespace

CURI::CURI() : port_(-1), relative_(true), hierarchical_(true) {}

CURI::CURI(const IURI* other) : CURI() { assign(other); }

CURI::CURI(const CURI* other) : CURI() { assign(other); }

CURI::CURI(const CURI& other) : CURI() { assign(&other); }

CURI::CURI(const String& text) : CURI() { parse(text); }

CURI::CURI(const String& scheme, const String& path, const String& host, const String& portText,
           const String& userInfo, const String& query, const String& fragment)
    : CURI() {
  scheme_ = scheme;
  relative_ = scheme->isNull();
  hierarchical_ = true;
  if (!userInfo->isNull()) rawUserInfo_ = escape(userInfo, kUserInfoAllowed);
  host_ = host;
  portText_ = portText;
  if (!portText->isNull()) port_ = parsePort(portText);
  if (!userInfo->isNull() || !host->isNull() || !portText->isNull()) {
    TextBuilder authority(getUTF16Encoding());
    if (!rawUserInfo_->isNull()) {
      authority.appendString(*rawUserInfo_);
      authority.appendLatin1("@", 1);
    }
    if (!host->isNull()) authority.appendString(*host);
    if (!portText->isNull()) {
      authority.appendLatin1(":", 1);
      authority.appendString(*portText);
    }
    rawAuthority_ = authority.finish();
  }
  if (!path->isNull()) {
    String full = path;
    if (!host->isNull() && !startsWithSlash(path)) full = String(L"/") + path;
    rawPath_ = escape(full, kPathAllowed);
    normalizePath(rawPath_);
    splitPath();
  }
  if (!query->isNull()) rawQuery_ = escape(query, kQueryAllowed);
  if (!fragment->isNull()) rawFragment_ = escape(fragment, kQueryAllowed);
  rebuildSchemeSpecificPart();
  decodeComponents();
}

CURI::CURI(const IURI* base, const CURI* relative) : CURI() {
  assign(relative);
  resolve(base);
}

// The members release the texts themselves: dropping them first as well
// would only count every reference up and down once more.
CURI::~CURI() = default;

void CURI::destructorBody() {
  const String none;
  scheme_ = rawSchemeSpecificPart_ = schemeSpecificPart_ = none;
  rawAuthority_ = authority_ = rawUserInfo_ = userInfo_ = host_ = portText_ = none;
  rawPath_ = path_ = rawFileName_ = fileName_ = rawName_ = name_ = none;
  rawExtension_ = extension_ = rawParentPath_ = parentPath_ = none;
  rawQuery_ = query_ = rawFragment_ = fragment_ = none;
}

P<CURI> CURI::create(const String& scheme, const String& path, const String& host,
                     const String& portText, const String& userInfo, const String& query,
                     const String& fragment) {
  return P<CURI>::adopt(new CURI(scheme, path, host, portText, userInfo, query, fragment));
}

P<CURI> CURI::create(const CURI* other) { return P<CURI>::adopt(new CURI(other)); }

void CURI::assign(const IURI* other) {
  scheme_ = other->getScheme();
  rawSchemeSpecificPart_ = other->getRawSchemeSpecificPart();
  schemeSpecificPart_ = other->getSchemeSpecificPart();
  rawAuthority_ = other->getRawAuthority();
  authority_ = other->getAuthority();
  rawUserInfo_ = other->getRawUserInfo();
  userInfo_ = other->getUserInfo();
  host_ = other->getHost();
  portText_ = other->getPortText();
  port_ = other->getPort();
  rawPath_ = other->getRawPath();
  path_ = other->getPath();
  rawFileName_ = other->getRawFileName();
  fileName_ = other->getFileName();
  rawName_ = other->getRawName();
  name_ = other->getName();
  rawExtension_ = other->getRawExtension();
  extension_ = other->getExtension();
  rawParentPath_ = other->getRawParentPath();
  parentPath_ = other->getParentPath();
  rawQuery_ = other->getRawQuery();
  query_ = other->getQuery();
  rawFragment_ = other->getRawFragment();
  fragment_ = other->getFragment();
  relative_ = other->isRelative();
  hierarchical_ = other->isHierarchical();
}

CURI& CURI::operator=(const CURI& other) {
  if (this != &other) assign(&other);
  return *this;
}

void CURI::setQuery(const String& query) {
  query_ = query;
  rawQuery_ = escape(query, kQueryAllowed);
}

void CURI::parse(const String& text) {
  const String source = unescapeNonASCII(String::toWCharString(text));
  const StringPosition first = findFirstOf(source, L":/?#", StringPosition::START);
  if (!first.isEnd() && source->getChar(first) == ':') {
    scheme_ = slice(source, StringPosition::START, first);
    rawSchemeSpecificPart_ = slice(source, source->movePosition(first, 1), StringPosition::END);
    relative_ = false;
  } else {
    rawSchemeSpecificPart_ = source;
    relative_ = true;
  }
  parseSchemeSpecificPart();
  decodeComponents();
  if (!path_->isNull()) {
    normalizePath(path_);
    splitPath();
    decodePathParts();
  }
}

void CURI::parseSchemeSpecificPart() {
  const String& s = rawSchemeSpecificPart_;
  const bool slash = startsWithSlash(s);
  if (!slash && !scheme_->isNull()) {
    hierarchical_ = false;
    rawPath_ = s;
    return;
  }
  hierarchical_ = true;
  StringPosition at = StringPosition::START;
  const bool authority = slash && s->charAt(1) == kSlash;
  if (authority) {
    const StringPosition from = s->getPosition(2);
    StringPosition end = findFirstOf(s, L"/?#", from);
    if (end.isEnd()) end = endOf(*s);
    rawAuthority_ = slice(s, from, end);
    parseAuthority();
    at = end;
  }
  unsigned int c = s->charAt(at);
  if (c == kSlash || (scheme_->isNull() && !authority && !slash)) {
    StringPosition end = findFirstOf(s, L"?#", at);
    if (end.isEnd()) end = endOf(*s);
    if (end.index > at.index) rawPath_ = slice(s, at, end);
    at = end;
    c = s->charAt(at);
  }
  if (c == '?') {
    const StringPosition from = s->movePosition(at, 1);
    StringPosition end = findChar(*s, L'#', from);
    if (end.isEnd()) end = endOf(*s);
    rawQuery_ = slice(s, from, end);
    at = end;
    c = s->charAt(at);
  }
  if (c == '#') rawFragment_ = slice(s, s->movePosition(at, 1), StringPosition::END);
}

void CURI::dropAuthorityParts() {
  host_ = rawUserInfo_ = portText_ = String();
  port_ = -1;
}

void CURI::parseAuthority() {
  dropAuthorityParts();
  const String& a = rawAuthority_;
  StringPosition hostStart = StringPosition::START;
  const StringPosition at = findChar(*a, L'@', StringPosition::START);
  if (!at.isEnd()) {
    rawUserInfo_ = slice(a, StringPosition::START, at);
    hostStart = a->movePosition(at, 1);
  }
  const StringPosition last = findLastOf(*a, L":]", -1);
  if (!last.isEnd() && a->getChar(last) == ':' && last.index >= hostStart.index) {
    host_ = slice(a, hostStart, last);
    portText_ = slice(a, a->movePosition(last, 1), StringPosition::END);
    try {
      port_ = parsePort(portText_);
    } catch (const CParseError&) {
      dropAuthorityParts();
    }
  } else {
    host_ = slice(a, hostStart, StringPosition::END);
  }
}

void CURI::decodeComponents() {
  decodeInto(schemeSpecificPart_, rawSchemeSpecificPart_);
  decodeInto(authority_, rawAuthority_);
  decodeInto(userInfo_, rawUserInfo_);
  decodeInto(path_, rawPath_);
  decodeInto(query_, rawQuery_);
  decodeInto(fragment_, rawFragment_);
  decodePathParts();
}

void CURI::splitPath() {
  const String none;
  rawFileName_ = rawName_ = rawExtension_ = rawParentPath_ = none;
  const String& path = rawPath_;
  if (path->isNull()) return;
  const int length = path->getLength();
  if (!endsWithSlash(path)) {
    const StringPosition slash = findLastOf(*path, L"/", -1);
    rawFileName_ =
        slash.isEnd() ? path : slice(path, path->movePosition(slash, 1), StringPosition::END);
    rawName_ = rawFileName_;
    const StringPosition dot = findLastOf(*rawFileName_, L".", -1);
    if (!dot.isEnd()) rawExtension_ = slice(rawFileName_, dot, StringPosition::END);
    if (!slash.isEnd())
      rawParentPath_ = slice(path, StringPosition::START, path->movePosition(slash, 1));
    return;
  }
  if (length == 1) {
    rawParentPath_ = path;
    return;
  }
  const StringPosition last = path->getPosition(length - 1);
  const StringPosition slash = findLastOf(*path, L"/", length - 2);
  if (slash.isEnd()) {
    // "a/": the name is the one segment; there is no parent path.
    rawName_ = slice(path, StringPosition::START, last);
    return;
  }
  rawName_ = slice(path, path->movePosition(slash, 1), last);
  rawParentPath_ = slice(path, StringPosition::START, path->movePosition(slash, 1));
}

void CURI::decodePathParts() {
  decodeInto(fileName_, rawFileName_);
  decodeInto(name_, rawName_);
  decodeInto(extension_, rawExtension_);
  decodeInto(parentPath_, rawParentPath_);
}

void CURI::appendHierarchicalPart(TextBuilder& out) const {
  if (!rawAuthority_->isNull()) {
    out.appendLatin1("//", 2);
    out.appendString(*rawAuthority_);
  }
  if (!rawPath_->isNull()) out.appendString(*rawPath_);
  if (!rawQuery_->isNull()) {
    out.appendLatin1("?", 1);
    out.appendString(*rawQuery_);
  }
  if (!rawFragment_->isNull()) {
    out.appendLatin1("#", 1);
    out.appendString(*rawFragment_);
  }
}

void CURI::rebuildSchemeSpecificPart() {
  TextBuilder out(getUTF16Encoding());
  appendHierarchicalPart(out);
  rawSchemeSpecificPart_ = out.finish();
}

String CURI::toString() const {
  const bool any = !scheme_->isNull() || !rawAuthority_->isNull() || !rawPath_->isNull() ||
                   !rawQuery_->isNull() || !rawFragment_->isNull();
  if (!any) return String::empty();
  TextBuilder out(getUTF16Encoding());
  if (!scheme_->isNull()) {
    out.appendString(*scheme_);
    out.appendLatin1(":", 1);
  }
  if (hierarchical_) {
    appendHierarchicalPart(out);
  } else if (!rawPath_->isNull()) {
    out.appendString(*rawPath_);
  }
  return out.finish();
}

bool CURI::isEmpty() const {
  return scheme_->isNull() && userInfo_->isNull() && host_->isNull() && portText_->isNull() &&
         query_->isNull() && fragment_->isNull() && (path_->isNull() || path_->isEmpty());
}

bool CURI::isFolderPath() const { return endsWithSlash(path_); }

bool CURI::isScheme(const String& name) const {
  return !scheme_->isNull() && !name->isNull() && scheme_->equalsIgnoreCase(name.get(), 0, -1);
}

bool CURI::isExtension(const String& extension) const {
  if (extension_->isNull()) return extension->getLength() == 0;
  return !extension->isNull() && extension_->equalsIgnoreCase(extension.get(), 0, -1);
}

bool CURI::isRootPath() const { return !path_->isNull() && path_->equals(L"/", 0, -1); }

bool CURI::isInRoot() const { return !parentPath_->isNull() && parentPath_->equals(L"/", 0, -1); }

P<IURI> CURI::clone() const { return P<CURI>::adopt(new CURI(this)); }

String CURI::toASCIIString() const { return escapeNonASCII(toString()); }

}  // namespace quon
