#include "tests/quon/win32/fileops/SafeURIs.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/System.h"

namespace testing_support {

namespace {

[[noreturn]] void refuse(const std::wstring& folder, const std::wstring& relative) {
  std::fwprintf(stderr, L"refusing a path outside the test's folder: %ls + %ls\n", folder.c_str(),
                relative.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace

std::wstring safePath(const std::wstring& folder, const std::wstring& relative) {
  if (folder.size() < 4 || folder.back() != L'\\' || relative.empty() ||
      relative.find(L"..") != std::wstring::npos || relative.find(L':') != std::wstring::npos ||
      relative.find(L'/') != std::wstring::npos || relative[0] == L'\\') {
    refuse(folder, relative);
  }
  const std::wstring path = folder + relative;
  wchar_t full[MAX_PATH * 4];
  const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH * 4, full, nullptr);
  if (length == 0 || length >= MAX_PATH * 4) refuse(folder, relative);
  const std::wstring resolved(full, length);
  if (resolved.size() <= folder.size() ||
      _wcsnicmp(resolved.c_str(), folder.c_str(), folder.size()) != 0) {
    refuse(folder, relative);
  }
  return path;
}

quon::P<quon::IURI> safeURI(const std::wstring& folder, const std::wstring& relative) {
  const std::wstring path = safePath(folder, relative);
  return quon::getSystem()->pathToURI(
      quon::String::copyWideChars(path.data(), static_cast<int>(path.size())));
}

}  // namespace testing_support
