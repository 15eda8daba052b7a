// Parsing, resolving and escaping URIs against wxURI and the system's URL
// functions.
#include <windows.h>
#include <benchmark/benchmark.h>
#include <shlwapi.h>
#include <wininet.h>
#include <wx/uri.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/AllocationCounter.h"
#include "benchmarks/text/SameTexts.h"
#include "benchmarks/text/WxSetUp.h"
#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/text/uri/CURI.h"
#include "quon/win32/internal/WideText.h"

namespace {

using bench::Texts;
using quon::CURI;
using quon::P;
using quon::win32::internal::WideText;

// With user info for wxURI. Wine's UrlCanonicalizeW leaves the dot segments
// of a URL with user info as they are, so the system's pair parses the same
// URL without.
const wchar_t kURI[] = L"http://u@h:8080/a/b/../c/d.txt?x=1&y=%41#top";
// The same text as kURI but for "u@". Its path /a/b/../c/d.txt becomes /a/c/d.txt in normal form,
// as b is removed by the dots behind it.
const wchar_t kURIWithoutUserInfo[] = L"http://h:8080/a/b/../c/d.txt?x=1&y=%41#top";

// The components every parser below answers, named for the check's message.
Texts components(const std::wstring& scheme, const std::wstring& userInfo, const std::wstring& host,
                 const std::wstring& port, const std::wstring& path, const std::wstring& query,
                 const std::wstring& fragment) {
  // With the label in front, an empty component still gives a text of its own, and a value that
  // ended up in the wrong component is noticed. The arguments share one type, so the compiler
  // cannot catch two that are swapped.
  return {
      L"scheme " + scheme, L"user info " + userInfo, L"host " + host,         L"port " + port,
      L"path " + path,     L"query " + query,        L"fragment " + fragment,
  };
}

// --- parse --------------------------------------------------------------------

P<CURI> oursParse(const quon::String& text) { return P<CURI>::adopt(new CURI(text)); }

// The path normalized; the raw query and fragment, as the peers keep them.
Texts oursParts(const wchar_t* text) {
  // |uri| holds the parsed object until the seven texts have been copied out of it.
  P<CURI> uri = oursParse(quon::String(text));
  // For kURI: http, u, h, 8080, /a/c/d.txt, x=1&y=%41 and top. The query keeps its %41 as written.
  return components(WideText(uri->getScheme()).toWString(),
                    WideText(uri->getUserInfo()).toWString(), WideText(uri->getHost()).toWString(),
                    WideText(uri->getPortText()).toWString(), WideText(uri->getPath()).toWString(),
                    WideText(uri->getRawQuery()).toWString(),
                    WideText(uri->getRawFragment()).toWString());
}

void BM_ParseURI(benchmark::State& state, const wchar_t* uri) {
  const quon::String text(uri);
  // Started after |text| is made, so the allocation of the input is not counted. The count is read
  // once the loop is over.
  const bench::AllocationCounter counter;
  // The parsed object is a temporary and is released at the end of the statement, so its
  // destruction is part of the time.
  for (auto _ : state) benchmark::DoNotOptimize(oursParse(text).get());
  state.counters["allocations"] = benchmark::Counter(counter.perIteration(state.iterations()));
}
BENCHMARK_CAPTURE(BM_ParseURI, with_user_info, kURI);
BENCHMARK_CAPTURE(BM_ParseURI, without_user_info, kURIWithoutUserInfo);

wxURI wxParse(const wxString& text) {
  wxURI uri;
  uri.Create(text);
  return uri;
}

void BM_WxURICreate(benchmark::State& state, const wchar_t* uri) {
  // Comes before the first wx object. The functions that use wx each call it themselves, so none
  // depends on another having run earlier.
  bench::ensureWxInitialized();
  const wxString text(uri);
  for (auto _ : state) {
    wxURI parsed = wxParse(text);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK_CAPTURE(BM_WxURICreate, with_user_info, kURI);
BENCH_RATIO(BM_ParseURI / with_user_info, BM_WxURICreate / with_user_info, 0.5);
BENCH_SAME_TEXTS(
    BM_ParseURI / with_user_info, BM_WxURICreate / with_user_info, [] { return oursParts(kURI); },
    [] {
      // Called here too, since the check makes wx objects without going through the benchmark.
      bench::ensureWxInitialized();
      const wxURI uri = wxParse(kURI);
      return components(uri.GetScheme().ToStdWstring(), uri.GetUserInfo().ToStdWstring(),
                        uri.GetServer().ToStdWstring(), uri.GetPort().ToStdWstring(),
                        uri.GetPath().ToStdWstring(), uri.GetQuery().ToStdWstring(),
                        uri.GetFragment().ToStdWstring());
    });

// What the system's two calls answer: the parts of the URL that
// InternetCrackUrlW points at, and the text of UrlCanonicalizeW.
struct CrackedURL {
  // Its pointers lead into the text that was cracked and own nothing, so that text has to outlive
  // them.
  URL_COMPONENTSW parts;
  wchar_t canonical[256];
  DWORD canonicalSize;
};

URL_COMPONENTSW pointersOnly() {
  URL_COMPONENTSW parts = {};
  // The size field has to be set before the call, as InternetCrackUrlW refuses a structure without
  // it.
  parts.dwStructSize = sizeof parts;
  // A null pointer with a length other than 0 asks for a pointer into the URL and the component's
  // length, without a copy. With length 0 the component would not be reported.
  parts.dwSchemeLength = parts.dwHostNameLength = parts.dwUserNameLength = 1;
  parts.dwPasswordLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = 1;
  return parts;
}

bool crackAndCanonicalize(const wchar_t* url, CrackedURL* out) {
  out->parts = pointersOnly();
  const bool cracked = ::InternetCrackUrlW(url, 0, 0, &out->parts);
  // In and out: the room in units before the call, the length of the text without its zero after
  // it. It has to be set again for each call.
  out->canonicalSize = 256;
  // Runs even if the cracking failed, so a timed round does both calls. Flag 0 lets the system
  // resolve the dot segments.
  const bool canonical = SUCCEEDED(::UrlCanonicalizeW(url, out->canonical, &out->canonicalSize, 0));
  return cracked && canonical;
}

std::wstring partText(const wchar_t* at, DWORD length) {
  // The pointer is null for a component that the URL does not have, such as the user name here.
  // The text goes on behind the component without a zero, so the length is needed.
  return at ? std::wstring(at, length) : std::wstring();
}

// In the form the other parsers answer: the path of the canonical text,
// cracked here; query and fragment split from the extra info.
Texts systemParts(const wchar_t* text) {
  CrackedURL url;
  // An empty list cannot equal the seven texts of the other side, so a failed call shows up as a
  // difference.
  if (!crackAndCanonicalize(text, &url)) return {};
  const URL_COMPONENTSW& parts = url.parts;
  URL_COMPONENTSW canonical = pointersOnly();
  // Cracked a second time because the first result points into the URL as given, with its dot
  // segments still in the path. |canonical| points into |url|, which lives until the texts are
  // copied.
  if (!::InternetCrackUrlW(url.canonical, url.canonicalSize, 0, &canonical)) return {};
  const std::wstring extra = partText(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  // Without a # the search answers npos, cut here to the size, so the whole extra text is the
  // query. For "?x=1&y=%41#top" it is 10.
  const std::size_t hash = std::min(extra.find(L'#'), extra.size());
  const std::wstring query = extra.substr(0, hash);
  // The leading ? is dropped unless the query is empty, where starting at 1 would throw. The
  // fragment starts behind the #, at 11 in the example, which gives "top"; without a # the start
  // is cut to the size and gives an empty text.
  return components(
      partText(parts.lpszScheme, parts.dwSchemeLength),
      partText(parts.lpszUserName, parts.dwUserNameLength),
      partText(parts.lpszHostName, parts.dwHostNameLength), std::to_wstring(parts.nPort),
      partText(canonical.lpszUrlPath, canonical.dwUrlPathLength),
      query.substr(query.empty() ? 0 : 1), extra.substr(std::min(hash + 1, extra.size())));
}

void BM_CrackAndCanonicalizeURL(benchmark::State& state, const wchar_t* uri) {
  for (auto _ : state) {
    // Left without initial values; the call sets the parts it needs, so clearing 256 units is not
    // added to the peer's time.
    CrackedURL url;
    benchmark::DoNotOptimize(crackAndCanonicalize(uri, &url));
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_CrackAndCanonicalizeURL, without_user_info, kURIWithoutUserInfo);
// The goal allows ours half as much time again as the system's two calls take together.
BENCH_RATIO(BM_ParseURI / without_user_info, BM_CrackAndCanonicalizeURL / without_user_info, 1.5);
BENCH_SAME_TEXTS(
    BM_ParseURI / without_user_info, BM_CrackAndCanonicalizeURL / without_user_info,
    [] { return oursParts(kURIWithoutUserInfo); }, [] { return systemParts(kURIWithoutUserInfo); });

// --- resolve ------------------------------------------------------------------

// RFC 3986 section 5.4.1: its base and its 23 normal references.
const wchar_t kBase[] = L"http://a/b/c/d;p?q";
const wchar_t* const kReferences[] = {
    L"g:h", L"g",   L"./g",   L"g/",   L"/g",    L"//g",     L"?y",      L"g?y",
    L"#s",  L"g#s", L"g?y#s", L";x",   L"g;x",   L"g;x?y#s", L"",        L".",
    L"./",  L"..",  L"../",   L"../g", L"../..", L"../../",  L"../../g",
};

// The references where ours (after RFC 2396) and a peer follow other rules,
// with ours' result and the peer's; each pair is timed and checked on the
// other references of the 23.
//   wxURI:              "?y"  "http://a/b/c/?y" and "http://a/b/c/d;p?y"
//   UrlCombineW (Wine): "g:h" "g:h" and "file:///g:h/"
//                       "//g" "http://g" and "http://g/"
//                       ""    "http://a/b/c/d;p?q" and "http://a/b/c/"
//                       "."   "http://a/b/c/" and "http://a/b/c/."
const wchar_t* const kOtherRulesThanWx[] = {L"?y"};
// Leaves 19 of the 23 references for this pair; the list for wxURI leaves 22.
const wchar_t* const kOtherRulesThanSystem[] = {L"g:h", L"//g", L"", L"."};

enum class References { kSameRulesAsWx, kSameRulesAsSystem };

// The array is taken by reference, so |n| is deduced and the lists may differ in length.
template <std::size_t n>
std::vector<const wchar_t*> referencesBut(const wchar_t* const (&excluded)[n]) {
  std::vector<const wchar_t*> kept;
  for (const wchar_t* reference : kReferences) {
    const bool other = std::any_of(std::begin(excluded), std::end(excluded), [&](const wchar_t* e) {
      // Compares the texts, not the pointers: whether equal literals share an address is up to the
      // compiler.
      return std::wcscmp(e, reference) == 0;
    });
    if (!other) kept.push_back(reference);
  }
  return kept;
}

const std::vector<const wchar_t*>& referencesOf(References set) {
  // Both lists are built on the first call, whichever is asked for. Calling this before a timed
  // loop therefore keeps their building out of the time.
  static const std::vector<const wchar_t*> sameAsWx = referencesBut(kOtherRulesThanWx);
  static const std::vector<const wchar_t*> sameAsSystem = referencesBut(kOtherRulesThanSystem);
  return set == References::kSameRulesAsWx ? sameAsWx : sameAsSystem;
}

quon::String oursResolve(const CURI& base, const wchar_t* reference) {
  P<CURI> uri = P<CURI>::adopt(new CURI(quon::String(reference)));
  uri->resolve(&base);
  return uri->toString();
}

wxString wxResolve(const wxURI& base, const wchar_t* reference) {
  wxURI uri(reference);
  // Also in place, on a wxURI parsed from the reference for this call, so both sides time parse,
  // resolve and text.
  uri.Resolve(base);
  return uri.BuildURI();
}

// The length of the result in |combined| (256 units), 0 when it failed.
DWORD systemCombine(const wchar_t* reference, wchar_t* combined) {
  DWORD size = 256;
  // The base goes in as text, so the system has to read it on each call, whereas the other two get
  // a base parsed beforehand. On success |size| is the length without the zero.
  return SUCCEEDED(::UrlCombineW(kBase, reference, combined, &size, 0)) ? size : 0;
}

P<CURI> oursBase() { return P<CURI>::adopt(new CURI(quon::String(kBase))); }

void BM_ResolveReferences(benchmark::State& state, References set) {
  // Parsed before the counter starts, so the base's allocations are not in the count.
  const P<CURI> base = oursBase();
  const std::vector<const wchar_t*>& references = referencesOf(set);
  const bench::AllocationCounter counter;
  for (auto _ : state) {
    for (const wchar_t* reference : references)
      benchmark::DoNotOptimize(oursResolve(*base, reference));
  }
  // Per reference, the parse and the text included.
  state.counters["allocations"] = benchmark::Counter(
      counter.perIteration(state.iterations() * static_cast<long long>(references.size())));
}
BENCHMARK_CAPTURE(BM_ResolveReferences, wx_rules, References::kSameRulesAsWx);
BENCHMARK_CAPTURE(BM_ResolveReferences, system_rules, References::kSameRulesAsSystem);

void BM_WxURIResolve(benchmark::State& state, References set) {
  bench::ensureWxInitialized();
  const wxURI base(kBase);
  const std::vector<const wchar_t*>& references = referencesOf(set);
  for (auto _ : state) {
    for (const wchar_t* reference : references)
      benchmark::DoNotOptimize(wxResolve(base, reference));
  }
}
BENCHMARK_CAPTURE(BM_WxURIResolve, wx_rules, References::kSameRulesAsWx);

void BM_UrlCombine(benchmark::State& state, References set) {
  const std::vector<const wchar_t*>& references = referencesOf(set);
  for (auto _ : state) {
    for (const wchar_t* reference : references) {
      // The result goes into a buffer on the stack, so this side needs no result string.
      wchar_t combined[256];
      benchmark::DoNotOptimize(systemCombine(reference, combined));
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK_CAPTURE(BM_UrlCombine, system_rules, References::kSameRulesAsSystem);

// Each side's results over |set|, in order.
template <class Resolve>
Texts resolved(References set, Resolve resolve) {
  Texts out;
  // Keeps the order of kReferences, so entries with the same index on the two sides belong to the
  // same reference.
  for (const wchar_t* reference : referencesOf(set)) out.push_back(resolve(reference));
  return out;
}

Texts oursResolved(References set) {
  const P<CURI> base = oursBase();
  return resolved(set, [&](const wchar_t* reference) {
    return WideText(oursResolve(*base, reference)).toWString();
  });
}

BENCH_RATIO(BM_ResolveReferences / wx_rules, BM_WxURIResolve / wx_rules, 0.5);
BENCH_SAME_TEXTS(
    BM_ResolveReferences / wx_rules, BM_WxURIResolve / wx_rules,
    [] { return oursResolved(References::kSameRulesAsWx); },
    [] {
      bench::ensureWxInitialized();
      const wxURI base(kBase);
      return resolved(References::kSameRulesAsWx, [&](const wchar_t* reference) {
        return wxResolve(base, reference).ToStdWstring();
      });
    });
BENCH_RATIO(BM_ResolveReferences / system_rules, BM_UrlCombine / system_rules, 1.0);
BENCH_SAME_TEXTS(
    BM_ResolveReferences / system_rules, BM_UrlCombine / system_rules,
    [] { return oursResolved(References::kSameRulesAsSystem); },
    [] {
      return resolved(References::kSameRulesAsSystem, [](const wchar_t* reference) {
        wchar_t combined[256];
        // The call fills |combined| while the arguments are evaluated, before the string reads it.
        // A failure gives length 0 and so an empty text, which differs from ours.
        return std::wstring(combined, systemCombine(reference, combined));
      });
    });

// --- escape -------------------------------------------------------------------

// 200 units of path with blanks, brackets and percent signs to escape.
const std::wstring& longPath() {
  static const std::wstring path = [] {
    std::wstring p;
    while (p.size() < 200) p += L"/My Folder [2]/100% done/file {a}.txt";
    // The phrase has 37 units; six copies make 222, so the last one is cut behind "/My Folder
    // [2]/".
    p.resize(200);
    return p;
  }();
  return path;
}

quon::String oursEscape(const quon::String& path) { return CURI::escape(path, CURI::kPathAllowed); }

// The length of the result in |escaped| (1024 units), 0 when it failed.
DWORD systemEscape(const std::wstring& path, wchar_t* escaped) {
  // Large enough in the worst case: an escaped ASCII character takes three units, so 200 give at
  // most 600.
  DWORD size = 1024;
  // Without URL_ESCAPE_PERCENT the system leaves percent signs as they are; with it "100%" becomes
  // "100%25".
  return SUCCEEDED(::UrlEscapeW(path.c_str(), escaped, &size, URL_ESCAPE_PERCENT)) ? size : 0;
}

void BM_EscapePath(benchmark::State& state) {
  const quon::String path(longPath().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(oursEscape(path));
}
BENCHMARK(BM_EscapePath);

void BM_UrlEscape(benchmark::State& state) {
  const std::wstring& path = longPath();
  for (auto _ : state) {
    wchar_t escaped[1024];
    // Answers the length, not the text, so the clobber below is what makes the compiler treat the
    // buffer's content as used.
    benchmark::DoNotOptimize(systemEscape(path, escaped));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UrlEscape);
BENCH_RATIO(BM_EscapePath, BM_UrlEscape, 1.0);
BENCH_SAME_TEXTS(
    BM_EscapePath, BM_UrlEscape,
    [] { return Texts{WideText(oursEscape(quon::String(longPath().c_str()))).toWString()}; },
    [] {
      wchar_t escaped[1024];
      // The buffer is filled by the inner call before the string copies from it, as in the
      // resolving check.
      return Texts{std::wstring(escaped, systemEscape(longPath(), escaped))};
    });

// --- dot segments -------------------------------------------------------------

constexpr long kKB = 1024;

// "/" followed by "a/../" up to |bytes| bytes of UTF-16: every ".." removes
// the segment before it, the hostile input of a parser.
quon::String dotSegments(long bytes) {
  // A pair of segments is 5 units or 10 bytes, added while it still fits. For 64 KB that gives
  // 6553 pairs and 65532 bytes, 4 short of the size asked for. The whole path reduces to "/".
  std::wstring path = L"/";
  while (2 * static_cast<long>(path.size()) + 10 <= bytes) path += L"a/../";
  return quon::String::copyWideChars(path.data(), static_cast<int>(path.size()));
}

void BM_NormalizePath(benchmark::State& state) {
  const quon::String path = dotSegments(state.range(0));
  for (auto _ : state) {
    // normalizePath works on its argument, so each round starts from a fresh String. Passing
    // |path| itself would leave the later rounds with a path that is already short.
    quon::String normalized = path;
    CURI::normalizePath(normalized);
    benchmark::DoNotOptimize(normalized.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// Four sizes, each twice the one before, so work that grows with the square of the length would
// show as four times the time per step.
BENCHMARK(BM_NormalizePath)->Arg(64 * kKB)->Arg(128 * kKB)->Arg(256 * kKB)->Arg(512 * kKB);
BENCH_GROWTH(BM_NormalizePath);

}  // namespace
