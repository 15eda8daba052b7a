#ifndef TESTS_SUPPORT_TESTFOLDER_H
#define TESTS_SUPPORT_TESTFOLDER_H

#include <string>

namespace testing_support {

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

// Deletes |path| with everything inside; missing is fine. A link (any
// reparse point: a host symbolic link shows as one under Wine) is removed
// itself, never entered, so that what it points to stays whole; a link that
// cannot be removed is left.
void removeTree(const std::wstring& path);

// The working folder of the process.
std::wstring currentDirectory();

// Makes |path| the working folder while the object lives, and the previous
// one again when it goes, also when a failed assertion returns early.
// Declare it after the TestFolder it enters: a working folder cannot be
// removed.
class ScopedCurrentDirectory {
 public:
  explicit ScopedCurrentDirectory(const std::wstring& path);
  ~ScopedCurrentDirectory();
  ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
  ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

  // Whether |path| became the working folder.
  bool entered() const { return entered_; }

 private:
  std::wstring previous_;
  bool entered_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TESTFOLDER_H
