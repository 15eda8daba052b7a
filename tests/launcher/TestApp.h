#ifndef TESTS_LAUNCHER_TESTAPP_H
#define TESTS_LAUNCHER_TESTAPP_H

#include <windows.h>

#include "launcher/CTovrinApp.h"
#include "launcher/ProductSettings.h"
#include "tests/support/CStringPrinter.h"

namespace launcher_test {

// Product settings like restorix2013's: restore mode, no further fields.
// The registry key is the tests' own.
inline const ProductSettings& restoreSettings() {
  static const ProductSettings settings = {
      /*registryKey=*/"QuonTests\\Restore Product",
      /*productDisplayName=*/"Restore Product",
      /*reportAddress=*/"http://report.test/report/index.py/sendreport",
      /*startModeName=*/"ZAPIT_RESTOREBACKUP",
      /*productRegistryPath=*/L"Software\\QuonTests\\Restore Product",
      /*buildStrings=*/{"b1", "b2", "b3", "b4", "b5", "b6"},
      /*buildFields=*/{0, 0, 0},
      /*buildFlags=*/0,
      /*buildValue=*/0,
      /*authoringFlag=*/0,
  };
  return settings;
}

// Product settings like kelvaro2013's: data-disc mode, further fields set,
// "-authoring" enabled by bit 0x4 of field 3.
inline const ProductSettings& dataDiscSettings() {
  static const ProductSettings settings = {
      /*registryKey=*/"QuonTests\\Data Product",
      /*productDisplayName=*/"Data Product",
      /*reportAddress=*/"http://report.test/report/index2.py/sendreport",
      /*startModeName=*/"ZPAIT_DATACD",
      /*productRegistryPath=*/L"Software\\QuonTests\\Data Product",
      /*buildStrings=*/{"k1", "k2", "k3", "k4", "k5", "k6"},
      /*buildFields=*/{11, 22, 0x4 | 0x1},
      /*buildFlags=*/0x80,
      /*buildValue=*/99,
      /*authoringFlag=*/0x4,
  };
  return settings;
}

// An application object with |commandLine| as what follows the program
// name, over |settings|, without the single-instance mutex.
class TestApp : public CTovrinApp {
 public:
  TestApp(const ProductSettings& settings, const wchar_t* commandLine) : CTovrinApp(settings) {
    AttachProcess(GetModuleHandleW(nullptr), commandLine);
  }
  // What an engine may change in the record.
  using CTovrinApp::MutableEngineParams;

  // How often the framework's help handler asked for the help program,
  // which is never started.
  int helpRequests = 0;

 protected:
  void WinHelp(DWORD_PTR, UINT) override { ++helpRequests; }
};

}  // namespace launcher_test

#endif  // TESTS_LAUNCHER_TESTAPP_H
