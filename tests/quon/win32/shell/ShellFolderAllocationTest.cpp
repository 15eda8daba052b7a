// The shell's text when its copy fails, with the allocation functions of
// this test program replaced.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <new>

#include "quon/win32/shell/CShellFolder.h"
#include "tests/quon/win32/FailingAllocation.h"
#include "tests/quon/win32/shell/FakeShellFolder.h"
#include "tests/support/Com.h"
#include "tests/support/TaskMemorySpy.h"

namespace quon {
namespace win32 {
namespace {

// The text the folder hands out is task memory that the caller must free, also when making a
// String from it throws.
TEST(ShellFolderAllocationTest, DisplayNameFreesTheShellsTextWhenItsCopyFails) {
  testing_support::ComOnThisThread com;
  fake::FakeFolder folder;
  folder.displayName = L"item";
  // The CShellFolder takes over this reference and releases it when it goes.
  folder.AddRef();
  CShellFolder shell(nullptr, &folder);
  const auto item = reinterpret_cast<LPCITEMIDLIST>("\0\0");
  {
    testing_support::ScopedTaskMemorySpy spy;
    ASSERT_TRUE(spy.registered());
    // Runs after the fake has allocated its text, so the next allocation to fail belongs to the
    // copy.
    folder.onDisplayName = [] { testing_support::failNextAllocation(); };
    EXPECT_THROW(shell.getDisplayName(item, SHGDN_NORMAL), std::bad_alloc);
    // Without this check, a spy that saw no allocation would also report none alive.
    EXPECT_GT(spy.made(), 0);
    EXPECT_EQ(spy.live(), 0);
  }
  folder.onDisplayName = nullptr;
  // The same folder still answers once allocations succeed: "item" has 4 characters.
  EXPECT_EQ(shell.getDisplayName(item, SHGDN_NORMAL)->getLength(), 4);
}

}  // namespace
}  // namespace win32
}  // namespace quon
