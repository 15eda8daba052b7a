// Parsing, resolving and escaping URIs against wxURI and the system's URL
// functions.
#include <benchmark/benchmark.h>
#include <windows.h>
#include <shlwapi.h>
#include <wininet.h>
#include <wx/uri.h>

#include <string>

#include "benchmarks/Ratio.h"
#include "benchmarks/text/WxSetUp.h"
#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/text/uri/CURI.h"

namespace {

// Three tasks, parsing, resolving and escaping, are each timed on fixed input and set against
// peers by ratio. Strings and bases that a real caller would already hold are made before the
// loops; what depends on a single pass is made inside. This text has user, port, dot segments,
// query, an escape and a fragment, so a parser meets each part of a URI.
const wchar_t kURI[] = L"http://u@h:8080/a/b/../c/d.txt?x=1&y=%41#top";

void BM_ParseURI(benchmark::State& state) {
  const quon::String text(kURI);
  for (auto _ : state) {
    auto uri = quon::P<quon::CURI>::adopt(new quon::CURI(text));
    benchmark::DoNotOptimize(uri.get());
  }
}
BENCHMARK(BM_ParseURI);

void BM_WxURICreate(benchmark::State& state) {
  // Has to come before the first wx object is made.
  bench::ensureWxInitialized();
  const wxString text(kURI);
  for (auto _ : state) {
    wxURI uri;
    benchmark::DoNotOptimize(uri.Create(text));
  }
}
BENCHMARK(BM_WxURICreate);
// The goal is half of wxURI's time.
BENCH_RATIO(BM_ParseURI, BM_WxURICreate, 0.5);

void BM_CrackAndCanonicalizeURL(benchmark::State& state) {
  for (auto _ : state) {
    // Cleared in each pass, because the call overwrites the fields. A null pointer with a nonzero
    // length asks for a pointer into the URL and the part's length, so nothing is copied; pointers
    // left from an earlier pass would be taken for buffers.
    URL_COMPONENTSW parts = {};
    parts.dwStructSize = sizeof parts;
    parts.dwSchemeLength = parts.dwHostNameLength = parts.dwUserNameLength = 1;
    parts.dwPasswordLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = 1;
    benchmark::DoNotOptimize(::InternetCrackUrlW(kURI, 0, 0, &parts));
    wchar_t canonical[256];
    // Holds the room on the way in and the length on the way out, so it is set again before each
    // call.
    DWORD size = 256;
    benchmark::DoNotOptimize(::UrlCanonicalizeW(kURI, canonical, &size, 0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CrackAndCanonicalizeURL);
BENCH_RATIO(BM_ParseURI, BM_CrackAndCanonicalizeURL, 2.0);

// RFC 3986 section 5.4.1: its base and its 23 normal references.
const wchar_t kBase[] = L"http://a/b/c/d;p?q";
// The empty reference is a case of its own, not an end mark.
const wchar_t* const kReferences[] = {
    L"g:h", L"g",  L"./g", L"g/", L"/g",   L"//g",    L"?y",      L"g?y",
    L"#s",  L"g#s", L"g?y#s", L";x", L"g;x", L"g;x?y#s", L"",        L".",
    L"./",  L"..", L"../", L"../g", L"../..", L"../../", L"../../g",
};

void BM_ResolveReferences(benchmark::State& state) {
  auto base = quon::P<quon::CURI>::adopt(new quon::CURI(quon::String(kBase)));
  for (auto _ : state) {
    for (const wchar_t* reference : kReferences) {
      auto uri = quon::P<quon::CURI>::adopt(new quon::CURI(quon::String(reference)));
      uri->resolve(base.get());
      benchmark::DoNotOptimize(uri->toString());
    }
  }
}
BENCHMARK(BM_ResolveReferences);

void BM_WxURIResolve(benchmark::State& state) {
  bench::ensureWxInitialized();
  const wxURI base(kBase);
  for (auto _ : state) {
    for (const wchar_t* reference : kReferences) {
      wxURI uri(reference);
      uri.Resolve(base);
      benchmark::DoNotOptimize(uri.BuildURI());
    }
  }
}
BENCHMARK(BM_WxURIResolve);
BENCH_RATIO(BM_ResolveReferences, BM_WxURIResolve, 0.5);

void BM_UrlCombine(benchmark::State& state) {
  for (auto _ : state) {
    for (const wchar_t* reference : kReferences) {
      wchar_t combined[256];
      DWORD size = 256;
      // Takes the base as text, so it is read again for each reference.
      benchmark::DoNotOptimize(::UrlCombineW(kBase, reference, combined, &size, 0));
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_UrlCombine);
BENCH_RATIO(BM_ResolveReferences, BM_UrlCombine, 1.0);

// 200 units of path with blanks, brackets and percent signs to escape.
const std::wstring& longPath() {
  // The phrase has 37 units: six copies make 222, and the resize cuts 22.
  static const std::wstring path = [] {
    std::wstring p;
    while (p.size() < 200) p += L"/My Folder [2]/100% done/file {a}.txt";
    p.resize(200);
    return p;
  }();
  return path;
}

void BM_EscapePath(benchmark::State& state) {
  const quon::String path(longPath().c_str());
  for (auto _ : state) {
    benchmark::DoNotOptimize(quon::CURI::escape(path, quon::CURI::kPathAllowed));
  }
}
BENCHMARK(BM_EscapePath);

void BM_UrlEscape(benchmark::State& state) {
  const std::wstring& path = longPath();
  for (auto _ : state) {
    // An escaped character takes three units, so 200 need at most 600 and a zero.
    wchar_t escaped[1024];
    DWORD size = 1024;
    // Without this flag percent signs would stay as they are; with it "100%" becomes "100%25".
    benchmark::DoNotOptimize(::UrlEscapeW(path.c_str(), escaped, &size, URL_ESCAPE_PERCENT));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UrlEscape);
BENCH_RATIO(BM_EscapePath, BM_UrlEscape, 1.0);

}  // namespace
