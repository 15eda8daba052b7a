#ifndef TESTS_SUPPORT_TESTFOLDER_H
#define TESTS_SUPPORT_TESTFOLDER_H

#include <string>

namespace testing_support {

// The folder of the running test program, with a trailing backslash.
std::wstring ProgramFolder();

// A fresh, empty folder for the running test, named after it, under the
// build's testdata folder. Removed again when the test passed; kept for a
// look when it failed.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // The folder, with a trailing backslash.
  const std::wstring& path() const { return path_; }
  // |name| inside the folder.
  std::wstring operator/(const std::wstring& name) const { return path_ + name; }

 private:
  std::wstring path_;
};

// Deletes |path| with everything inside; missing is fine. A link (reparse
// point) is removed itself and never entered.
void RemoveTree(const std::wstring& path);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TESTFOLDER_H
