#include "tests/support/TestFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/DirectoryLink.h"

namespace testing_support {

namespace {

std::wstring Widen(const std::string& text) {
  return std::wstring(text.begin(), text.end());  // test names are ASCII
}

// Suite.Name of the running test, made fit for a file name.
std::wstring TestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::wstring name = info ? Widen(info->test_suite_name()) + L"." + Widen(info->name())
                           : std::wstring(L"outside-test");
  for (wchar_t& ch : name) {
    if (ch == L'/' || ch == L'\\' || ch == L':') ch = L'_';
  }
  return name;
}

}  // namespace

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(nullptr, path, sizeof(path) / sizeof(path[0]));
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

TestFolder::TestFolder() {
  wchar_t base[MAX_PATH * 4];
  GetFullPathNameW((ProgramFolder() + L"..\\testdata\\").c_str(), MAX_PATH * 4, base, nullptr);
  CreateDirectoryW(base, nullptr);
  path_ = base + TestName() + L"\\";
  RemoveTree(path_);
  CreateDirectoryW(path_.c_str(), nullptr);
}

TestFolder::~TestFolder() {
  if (!::testing::Test::HasFailure()) RemoveTree(path_);
}

void RemoveTree(const std::wstring& path) {
  std::wstring folder = path;
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // Never into a link: what it points to is not ours.
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    RemoveDirectoryLink(folder);
    return;
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(folder.c_str());
    return;
  }
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") RemoveTree(folder + L"\\" + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

}  // namespace testing_support
