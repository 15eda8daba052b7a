#include "tests/support/TestFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/DirectoryLink.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Processes.h"

namespace testing_support {

namespace {

std::wstring widen(const std::string& text) {
  return std::wstring(text.begin(), text.end());  // test names are ASCII
}

// Suite.Name of the running test, made fit for a file name.
std::wstring testName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::wstring name = info ? widen(info->test_suite_name()) + L"." + widen(info->name())
                           : std::wstring(L"outside-test");
  for (wchar_t& ch : name) {
    if (ch == L'/' || ch == L'\\' || ch == L':') ch = L'_';
  }
  return name;
}

// The full form of |path|, however long.
std::wstring fullPath(const std::wstring& path) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

// Removes |entry|, which has |attributes| as its folder lists them.
void removeEntry(const std::wstring& entry, DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    // Not RemoveDirectoryW: under Wine it removes the target of a link to an
    // empty folder.
    removeDirectoryLink(entry);
    return;
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(entry.c_str());
    return;
  }
  WIN32_FIND_DATAW found;
  const OwnedSearch search(nullForInvalid(FindFirstFileW((entry + L"\\*").c_str(), &found)));
  if (search) {
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") removeEntry(entry + L"\\" + name, found.dwFileAttributes);
    } while (FindNextFileW(search.get(), &found));
  }
  RemoveDirectoryW(entry.c_str());
}

}  // namespace

TestFolder::TestFolder() {
  const std::wstring base = fullPath(programFolder() + L"..\\testdata\\");
  CreateDirectoryW(base.c_str(), nullptr);
  path_ = base + testName() + L"\\";
  removeTree(path_);
  CreateDirectoryW(path_.c_str(), nullptr);
}

TestFolder::~TestFolder() {
  if (!::testing::Test::HasFailure()) removeTree(path_);
}

void removeTree(const std::wstring& path) {
  std::wstring entry = path;
  if (!entry.empty() && entry.back() == L'\\') entry.pop_back();
  const DWORD attributes = GetFileAttributesW(entry.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) removeEntry(entry, attributes);
}

std::wstring currentDirectory() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const std::wstring& path)
    : previous_(currentDirectory()), entered_(SetCurrentDirectoryW(path.c_str()) != FALSE) {}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
  if (entered_) SetCurrentDirectoryW(previous_.c_str());
}

}  // namespace testing_support
