#ifndef TESTS_QUON_WIN32_SYSTEM_TESTSYSTEMS_H
#define TESTS_QUON_WIN32_SYSTEM_TESTSYSTEMS_H

#include <string>
#include <vector>

#include "quon/core/P.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/system/CSystem.h"

namespace testing_support {

// A system object that finds no special folder (as on a system without
// the shell's folder calls), reads its Shell Folders values from a key of
// the test's own below HKEY_CURRENT_USER, and may report a DLL version of
// 0. It records the CSIDLs it was asked for.
class CSystemWithoutShell : public quon::win32::CSystem {
 public:
  explicit CSystemWithoutShell(const std::wstring& shellFoldersKey, bool dllVersionsUnknown = false)
      : CSystem(quon::String::copyWideChars(shellFoldersKey.data(),
                                            static_cast<int>(shellFoldersKey.size()))),
        dllVersionsUnknown_(dllVersionsUnknown) {}

  quon::P<quon::IURI> getSpecialFolderPath(int csidl) override {
    asked.push_back(csidl);
    return quon::P<quon::IURI>();
  }
  int getDllVersion(const quon::String& name) override {
    return dllVersionsUnknown_ ? 0 : CSystem::getDllVersion(name);
  }

  std::vector<int> asked;

 private:
  bool dllVersionsUnknown_;
};

}  // namespace testing_support

#endif  // TESTS_QUON_WIN32_SYSTEM_TESTSYSTEMS_H
