#ifndef TESTS_LAUNCHER_E2E_LAUNCHERTEST_H
#define TESTS_LAUNCHER_E2E_LAUNCHERTEST_H

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launcher/e2e/LauncherSandbox.h"
#include "tests/support/TestFolder.h"

namespace launcher_e2e {

// What a program must hand the engine when nothing on the command line or in
// the registry changes it.
struct Product {
  std::wstring program;
  std::wstring registryKey;  // maker and product, below SOFTWARE
  std::wstring displayName;
  std::wstring reportURL;
  uint32_t mode;
  uint32_t style;
  uint32_t buildFields[3];
  uint32_t buildFlags;
  uint32_t buildValue;
  std::wstring buildStrings[6];
};

const Product& restorixProduct();
const Product& kelvaroProduct();

constexpr wchar_t kDotNetClientKey[] = L"Software\\Microsoft\\NET Framework Setup\\NDP\\v4\\Client";

// Base of the tests that run the programs. They share the Wine prefix's
// single-instance mutex and registry, so CTest runs them one at a time; each
// starts and ends without product keys and without .NET Framework 4.
class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override { clearRegistry(); }
  void TearDown() override { clearRegistry(); }

  static void clearRegistry();

  testing_support::TestFolder folder_;
};

}  // namespace launcher_e2e

#endif  // TESTS_LAUNCHER_E2E_LAUNCHERTEST_H
