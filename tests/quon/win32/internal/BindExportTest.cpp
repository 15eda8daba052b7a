#include "quon/win32/internal/BindExport.h"

#include <windows.h>
#include <gtest/gtest.h>

#include "tests/support/CaseLabel.h"

namespace quon {
namespace win32 {
namespace internal {
namespace {

TEST(BindExportTest, BindsAnExportAsTheSlotsType) {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  ASSERT_NE(kernel, nullptr);
  DWORD(WINAPI * processId)() = nullptr;
  bindExport(processId, kernel, "GetCurrentProcessId");
  ASSERT_NE(processId, nullptr);
  EXPECT_EQ(processId(), GetCurrentProcessId());
}

TEST(BindExportTest, AMissingExportOrModuleLeavesTheSlotNull) {
  const struct {
    const char* name;
    HMODULE module;
    const char* exportName;
  } cases[] = {
      {"a name the module lacks", GetModuleHandleW(L"kernel32.dll"), "QuonNoSuchExport"},
      {"no module", nullptr, "GetCurrentProcessId"},
  };
  for (const auto& c : cases) {
    testing_support::CaseLabel label(c.name);
    DWORD(WINAPI * slot)() = &GetCurrentProcessId;
    bindExport(slot, c.module, c.exportName);
    EXPECT_EQ(slot, nullptr);
  }
}

}  // namespace
}  // namespace internal
}  // namespace win32
}  // namespace quon
