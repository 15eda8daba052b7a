// The operations of CURI that relate it to other URIs or derive new ones:
// containment, parents, queries, resolution, relativization and the
// "file:///" form.
#include <algorithm>

#include "quon/core/SystemUriPath.h"
#include "quon/core/containers/IArray.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/errors/CException.h"
#include "quon/text/CodePointReader.h"
#include "quon/text/Encodings.h"
#include "quon/text/format/CStringTokenizerEnum.h"
#include "quon/text/internal/StringBlock.h"
#include "quon/text/internal/TextBuilder.h"
#include "quon/text/internal/URIScan.h"
#include "quon/text/uri/CURI.h"

namespace quon {

using internal::TextBuilder;

namespace {

bool sameText(const String& a, const String& b) {
  if (a->isNull() || b->isNull()) return a->isNull() && b->isNull();
  return a->equals(b.get(), 0, -1);
}

using internal::endsWithSlash;

// One name=value pair of a raw query: the decoded name and, when the pair
// has an "=", the decoded value.
struct QueryPair {
  String name;
  String value;
};

QueryPair splitPair(const P<IString>& token) {
  if (!token) return {String(L""), String()};
  const StringPosition equals = internal::findChar(*token, L'=', StringPosition::START);
  if (equals.isEnd()) return {CURI::decode(String(token)), String()};
  return {
      CURI::decode(String(token->substring(StringPosition::START, equals))),
      CURI::decode(String(token->substring(token->movePosition(equals, 1), StringPosition::END)))};
}

}  // namespace

bool CURI::isWithin(const IURI* other) const {
  if (isNull(kScheme) || !sameText(text(kScheme), other->getScheme())) return false;
  const String otherPath = other->getRawPath();
  if (endsWithSlash(other->getPath())) {
    return !isNull(kRawPath) && text(kRawPath)->startsWith(otherPath.get(), 0);
  }
  return sameText(text(kRawPath), otherPath);
}

P<IURI> CURI::getParent() const {
  if (isNull(kParentPath)) return nullptr;
  return create(text(kScheme), text(kParentPath), text(kHost), text(kPortText), text(kUserInfo),
                text(kQuery), text(kFragment));
}

P<IURI> CURI::getFolder() const {
  if (endsWithSlash(text(kPath))) return clone();
  return getParent();
}

CURI CURI::asFolder(const IURI* uri) {
  CURI folder(uri);
  const String path = folder.getRawPath();
  if (!path->isNull() && !path->isEmpty() && !path->endsWith(L"/")) {
    folder = CURI(create(folder.getScheme(), folder.getPath() + L"/", folder.getHost(),
                         folder.getPortText(), folder.getUserInfo(), folder.getQuery(),
                         folder.getFragment())
                      .get());
  }
  return folder;
}

P<IEnum> CURI::getQueryNames() const {
  P<IArray> names = createArray();
  // Mend: the raw query is split before decoding, so that an escaped "&"
  // or "=" stays inside its name or value; the plain steps split the
  // decoded query and would cut such a name or value apart.
  CStringTokenizerEnum tokens(text(kRawQuery), L'&');
  while (tokens.hasMoreTokens()) {
    names->add(String::toWCharString(splitPair(tokens.nextToken()).name).get());
  }
  return names->getEnum();
}

String CURI::findQueryValue(const String& name) const {
  CStringTokenizerEnum tokens(text(kRawQuery), L'&');
  while (tokens.hasMoreTokens()) {
    QueryPair pair = splitPair(tokens.nextToken());
    if (!pair.value->isNull() && pair.name->equalsIgnoreCase(name.get(), 0, -1)) {
      return pair.value;
    }
  }
  return String();
}

void CURI::resolve(const IURI* base) {
  if (!isNull(kScheme)) return;
  sourceIsText_ = false;
  if (isNull(kAuthority) && isNull(kRawPath) && isNull(kQuery)) {
    // Only a fragment, or nothing: the base with this fragment.
    const String rawFragment = text(kRawFragment);
    const String fragment = text(kFragment);
    assign(base);
    fields_[kRawFragment].setHeld(rawFragment);
    fields_[kFragment].setHeld(fragment);
    rebuildSchemeSpecificPart();
    fields_[kSchemeSpecificPart].setDerived(internal::URIField::Kind::kDecoded,
                                            kRawSchemeSpecificPart);
  } else {
    if (base->hasScheme()) fields_[kScheme].setHeld(base->getScheme());
    if (isNull(kAuthority)) {
      if (base->hasAuthority()) fields_[kRawAuthority].setHeld(base->getRawAuthority());
      if (!rawPathStartsWithSlash()) {
        String basePath = base->getRawPath();
        if (base->hasAuthority() && basePath->isNull()) {
          // Mend: below an authority a path starts with "/"; "g" against
          // "s://h" is "s://h/g", where the plain merge gives "s://hg",
          // another host.
          basePath = isNull(kRawPath) ? String() : String(L"/");
        }
        if (!mergeInOneText(basePath)) {
          fields_[kRawPath].setHeld(mergePaths(basePath, text(kRawPath)));
        }
        splitPath();
      }
      if (!sourceIsText_) rebuildSchemeSpecificPart();
      if (!isNull(kRawAuthority)) parseAuthority();
      decodeComponents();
    }
  }
  relative_ = isNull(kScheme);
}

bool CURI::mergeInOneText(const String& base) {
  PlainUnits scheme, authority, path, query, fragment;
  if (!hierarchical_ || !plainUnitsOf(kScheme, &scheme) ||
      !plainUnitsOf(kRawAuthority, &authority) || !plainUnitsOf(kRawPath, &path) ||
      !plainUnitsOf(kRawQuery, &query) || !plainUnitsOf(kRawFragment, &fragment)) {
    return false;
  }
  const wchar_t* baseUnits = base->isNull() ? nullptr : internal::plainUnits(*base);
  if (!base->isNull() && !baseUnits) return false;
  const int baseCount = baseUnits ? base->getLength() : 0;
  const auto room = [](const PlainUnits& piece, int marks) {
    return piece.null ? 0 : piece.count + marks;
  };
  const int size = room(scheme, 1) + room(authority, 2) + baseCount + path.count + room(query, 1) +
                   room(fragment, 1);
  ICharEncoding* utf16 = getUTF16Encoding().get();
  internal::StringBlock block(*utf16, 2 * static_cast<std::int64_t>(size));
  wchar_t* const start = reinterpret_cast<wchar_t*>(block.text());
  wchar_t* p = start;
  // |piece| behind the ASCII |marks|.
  const auto put = [&p](const wchar_t* marks, const PlainUnits& piece) {
    while (*marks) *p++ = *marks++;
    p = std::copy(piece.units, piece.units + piece.count, p);
  };
  if (!scheme.null) {
    put(L"", scheme);
    *p++ = L':';
  }
  const int schemeSpecificPart = static_cast<int>(p - start);
  if (!authority.null) put(L"//", authority);
  const int pathFrom = static_cast<int>(p - start);
  if (baseUnits) {
    p += writeMergedPath(p, baseUnits, baseCount, path.units, path.count);
  } else if (!path.null) {
    put(L"", path);
  }
  const int pathTo = static_cast<int>(p - start);
  if (!query.null) put(L"?", query);
  const int queryTo = static_cast<int>(p - start);
  if (!fragment.null) put(L"#", fragment);
  const int end = static_cast<int>(p - start);
  block.shorten(2 * end);
  // The pieces read above may lie in the old source: it goes only now.
  fields_[kSource].setHeld(block.makeString<CString>(end, utf16));
  const auto setPiece = [this](Field field, bool present, int from, int to) {
    if (present) {
      setRange(field, kSource, internal::plainPosition(from), internal::plainPosition(to));
    } else {
      fields_[field].setAbsent();
    }
  };
  setPiece(kRawSchemeSpecificPart, true, schemeSpecificPart, end);
  setPiece(kRawPath, baseUnits || !path.null, pathFrom, pathTo);
  setPiece(kRawQuery, !query.null, pathTo + 1, queryTo);
  setPiece(kRawFragment, !fragment.null, queryTo + 1, end);
  sourceIsText_ = true;
  return true;
}

void CURI::relativize(const IURI* target) {
  if (isEmpty() || !sameText(text(kScheme), target->getScheme())) return;
  // Mend: paths below different hosts never relate; the plain steps
  // compare only the schemes and would name this host's item for
  // another's.
  if (!sameText(text(kRawAuthority), target->getRawAuthority())) return;
  P<IURI> folder = clone();
  TextBuilder prefix(getUTF16Encoding());
  while (!target->isWithin(folder.get())) {
    P<IURI> parent = folder->getParent();
    if (!parent || sameText(parent->getRawPath(), folder->getRawPath())) return;
    prefix.appendLatin1("../", 3);
    folder = parent;
  }
  const String targetPath = target->getRawPath();
  const int from = folder->getRawPath()->getLength();
  if (!targetPath->isNull() && from <= targetPath->getLength()) {
    prefix.appendRange(*targetPath, targetPath->getPosition(from), StringPosition::END);
  }
  // The raw scheme-specific part and the raw path parts keep their texts.
  sourceIsText_ = false;
  keepDependents(kRawPath);
  fields_[kRawPath].setHeld(prefix.finish());
  decodeComponents();
}

String CURI::toFileURL() const {
  TextBuilder out(getUTF16Encoding());
  out.appendLatin1("file:///", 8);
  String path;
  try {
    // Mend: a long path comes with the prefix that Windows calls need; a
    // URL has none, and the plain steps would write it into the URL.
    path = withoutLongPathPrefix(systemUriToWin32Path(this, UriPathFallback::kEmptyString));
  } catch (const CException&) {
    // Mend: a URI the converter refuses (a zero unit, a path too long) has
    // no file URL, like one of no local file; its error would leave an
    // operation that raises nothing of its own.
    return out.finish();
  }
  if (path->isNull()) return out.finish();
  CodePointReader reader(*path);
  while (reader.next()) {
    const unsigned int c = reader.current();
    // Mend: written as they stand, as in the plain steps, "%", "#" and "?"
    // would read as an escape, the fragment or the query.
    if (c == '\\') {
      out.appendLatin1("/", 1);
    } else if (c == '%') {
      out.appendLatin1("%25", 3);
    } else if (c == '#') {
      out.appendLatin1("%23", 3);
    } else if (c == '?') {
      out.appendLatin1("%3F", 3);
    } else {
      out.appendCodePoint(c);
    }
  }
  return out.finish();
}

}  // namespace quon
