#include "tests/launcher/e2e/LauncherTest.h"

#include "launcher/BuildSettings.h"
#include "tests/support/Registry.h"

namespace launcher_e2e {

namespace {

// The launcher's conversion of its narrow build values.
std::wstring wide(const char* text) {
  wchar_t wide[512] = {};
  MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, wide, 512);
  return wide;
}

}  // namespace

const Product& restorixProduct() {
  static const Product product = {
      L"restorix2013",
      L"Corvadel\\Corvadel Restorix 2013",
      L"Corvadel Restorix 2013",
      L"http://" + wide(RESTORIX2013_REPORT_HOST) + L"/report/index.py/sendreport",
      16,
      1,
      {0, 0, 0},
      0,
      0,
      {wide(RESTORIX2013_BUILD_STRING_1), wide(RESTORIX2013_BUILD_STRING_2),
       wide(RESTORIX2013_BUILD_STRING_3), wide(RESTORIX2013_BUILD_STRING_4),
       wide(RESTORIX2013_BUILD_STRING_5), wide(RESTORIX2013_BUILD_STRING_6)},
  };
  return product;
}

const Product& kelvaroProduct() {
  static const Product product = {
      L"kelvaro2013",
      L"Corvadel\\Corvadel Kelvaro 2013",
      L"Corvadel Kelvaro 2013",
      L"http://" + wide(KELVARO2013_REPORT_HOST) + L"/report/index2.py/sendreport",
      1,
      0,
      {KELVARO2013_BUILD_FIELD_1, KELVARO2013_BUILD_FIELD_2, KELVARO2013_BUILD_FIELD_3},
      KELVARO2013_BUILD_FLAGS,
      KELVARO2013_BUILD_VALUE,
      {wide(KELVARO2013_BUILD_STRING_1), wide(KELVARO2013_BUILD_STRING_2),
       wide(KELVARO2013_BUILD_STRING_3), wide(KELVARO2013_BUILD_STRING_4),
       wide(KELVARO2013_BUILD_STRING_5), wide(KELVARO2013_BUILD_STRING_6)},
  };
  return product;
}

void LauncherTest::clearRegistry() {
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    testing_support::deleteRegistryTree(root, L"SOFTWARE\\Corvadel");
  }
  testing_support::deleteRegistryTree(HKEY_LOCAL_MACHINE, kDotNetClientKey);
}

}  // namespace launcher_e2e
