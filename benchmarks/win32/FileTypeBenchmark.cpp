// The file-types manager against the shell and registry calls it saves or
// makes.
#include <windows.h>
#include <benchmark/benchmark.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "benchmarks/Ratio.h"
#include "benchmarks/win32/Handles.h"
#include "benchmarks/win32/Icons.h"
#include "quon/core/Cast.h"
#include "quon/core/P.h"
#include "quon/core/containers/IEnum.h"
#include "quon/win32/filetype/CFileType.h"
#include "quon/win32/filetype/CFileTypesManager.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/internal/WideText.h"

namespace {

using quon::P;
using quon::String;
using quon::win32::internal::WideText;

constexpr UINT kFileInfoFlags = 0x4411;

// The first registered extension that the system's associations know (Wine
// knows few: no ".txt"), so that the lookup is cached.
const std::wstring& knownExtension() {
  // The search runs once per process, on the first call; later calls hand back the same string.
  static const std::wstring extension = [] {
    quon::win32::CFileTypesManager manager;
    wchar_t name[512];
    for (DWORD index = 0;; ++index) {
      // The call overwrites size with the name's length, so it must be set back to the buffer's
      // capacity before each key.
      DWORD size = 512;
      // Running out of keys ends up here like any other failure, and ".txt" then stands in.
      if (RegEnumKeyExW(HKEY_CLASSES_ROOT, index, name, &size, nullptr, nullptr, nullptr,
                        nullptr) != ERROR_SUCCESS)
        return std::wstring(L".txt");
      // A bare dot is no extension, hence more than one character; size leaves out the terminator,
      // so it is the string's length.
      if (size > 1 && name[0] == L'.' && manager.getFileTypeForExtension(String(name)))
        return std::wstring(name, size);
    }
  }();
  return extension;
}

SHFILEINFOW shellTypeOf(const wchar_t* extension) {
  SHFILEINFOW record = {};
  SHGetFileInfoW(extension, FILE_ATTRIBUTE_NORMAL, &record, sizeof record, kFileInfoFlags);
  return record;
}

P<quon::win32::CFileTypesManager> newManager() {
  return P<quon::win32::CFileTypesManager>::adopt(new quon::win32::CFileTypesManager);
}

void BM_CachedFileTypeForExtension(benchmark::State& state) {
  P<quon::win32::CFileTypesManager> manager = newManager();
  const String extension = String::copyWide(knownExtension().c_str());
  if (!manager->getFileTypeForExtension(extension)) state.SkipWithError("no known extension");
  for (auto _ : state) benchmark::DoNotOptimize(manager->getFileTypeForExtension(extension).get());
}
BENCHMARK(BM_CachedFileTypeForExtension);

void BM_SHGetFileInfoOfExtension(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(shellTypeOf(knownExtension().c_str()));
}
BENCHMARK(BM_SHGetFileInfoOfExtension);
BENCH_RATIO(BM_CachedFileTypeForExtension, BM_SHGetFileInfoOfExtension, 0.01);

// A type's name and what its icon shows. The type holds its icon as a
// resource-icon URI, the shell answers an image-list index: the check loads
// both. The image list keeps a mask of its own, so only the colours count.
using NamedPicture = std::pair<std::wstring, std::vector<std::uint32_t>>;

NamedPicture cachedType() {
  P<quon::win32::CFileTypesManager> manager = newManager();
  const String extension = String::copyWide(knownExtension().c_str());
  manager->getFileTypeForExtension(extension);
  P<quon::IFileType> type = manager->getFileTypeForExtension(extension);
  if (!type) return {};
  P<quon::IURI> icon = type->getIconURI();
  return {
      WideText(type->getName()).toWString(),
      bench::iconPicture(quon::getIconFactory()->loadIcon(icon.get()), bench::IconParts::kColour)};
}

NamedPicture shellType() {
  const SHFILEINFOW record = shellTypeOf(knownExtension().c_str());
  const bench::ScopedIcon icon(
      ImageList_GetIcon(bench::smallImageList(), record.iIcon, ILD_TRANSPARENT));
  return {record.szTypeName, bench::iconPicture(icon.get(), bench::IconParts::kColour)};
}

BENCH_SAME_OUTPUT(BM_CachedFileTypeForExtension, BM_SHGetFileInfoOfExtension, cachedType,
                  shellType);

// One extension type as a scan finds it.
struct ScannedType {
  std::wstring extension, name;
  int icon, perceived;
  bool operator==(const ScannedType& other) const {
    return extension == other.extension && name == other.name && icon == other.icon &&
           perceived == other.perceived;
  }
};

// The extension types of a manager that has scanned, in scan order; the
// group types follow from them without a system call.
class ExtensionTypes : public quon::IFileTypeVisitor {
 public:
  bool visit(quon::IFileType* type, void*) override {
    auto* fileType = quon::mustCast<quon::win32::CFileType>(type);
    if (fileType->isGroup()) return true;
    P<quon::IEnum> extensions = fileType->getExtensions();
    extensions->reset();
    types.push_back(ScannedType{WideText(String(quon::nextAsString(*extensions))).toWString(),
                                WideText(fileType->getName()).toWString(), fileType->getIconIndex(),
                                fileType->getPerceivedType()});
    return true;
  }
  std::vector<ScannedType> types;
};

P<quon::win32::CFileTypesManager> freshScan() {
  P<quon::win32::CFileTypesManager> manager = newManager();
  manager->enumFileTypes(nullptr, nullptr);
  return manager;
}

// The system calls of the manager's scan: the extension keys of
// HKEY_CLASSES_ROOT up to the first other name, each with the shell's name
// and icon and its perceived type, given to |visit|; the count of those
// with an icon.
template <class Visit>
int registryAndShellLoop(Visit&& visit) {
  wchar_t name[512];
  int found = 0;
  for (DWORD index = 0;; ++index) {
    DWORD size = 512;
    if (RegEnumKeyExW(HKEY_CLASSES_ROOT, index, name, &size, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    if (size <= 1) continue;
    if (name[0] != L'.') break;
    const SHFILEINFOW record = shellTypeOf(name);
    PERCEIVED perceived = PERCEIVED_TYPE_UNSPECIFIED;
    PERCEIVEDFLAG flags = 0;
    if (AssocGetPerceivedType(name, &perceived, &flags, nullptr) != S_OK)
      perceived = PERCEIVED_TYPE_UNSPECIFIED;
    visit(name, record, perceived);
    found += record.iIcon >= 0;
  }
  return found;
}

void BM_FullScanOfAFreshManager(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(freshScan().get());
}
BENCHMARK(BM_FullScanOfAFreshManager)->Unit(benchmark::kMillisecond);

void BM_RegistryAndShellLoop(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(registryAndShellLoop([](const wchar_t*, const SHFILEINFOW&, int) {}));
}
BENCHMARK(BM_RegistryAndShellLoop)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_FullScanOfAFreshManager, BM_RegistryAndShellLoop, 1.1);
// Both list what the scan found; the manager keeps it, the loop hands it to
// a visitor that the timed loop leaves empty.
BENCH_SAME_OUTPUT(
    BM_FullScanOfAFreshManager, BM_RegistryAndShellLoop,
    [] {
      ExtensionTypes listed;
      freshScan()->enumFileTypes(&listed, nullptr);
      return listed.types;
    },
    [] {
      std::vector<ScannedType> types;
      registryAndShellLoop([&](const wchar_t* name, const SHFILEINFOW& record, int perceived) {
        types.push_back(ScannedType{name, record.szTypeName, record.iIcon, perceived});
      });
      return types;
    });

}  // namespace
