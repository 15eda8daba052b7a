// The system object's item-ID lists when a path copy fails, with the
// allocation functions of this test program replaced.
#include <windows.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <new>

#include "quon/core/P.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/shell/CItemIDList.h"
#include "quon/win32/system/CSystem.h"
#include "tests/quon/win32/FailingAllocation.h"
#include "tests/support/Com.h"
#include "tests/support/TaskMemorySpy.h"

namespace quon {
namespace win32 {
namespace {

// A system object whose next allocation fails once it has followed a list.
class CSystemFailingAfterTheLink : public CSystem {
 public:
  LPITEMIDLIST getLinkTarget(LPCITEMIDLIST list, NotShortcut notShortcut) override {
    LPITEMIDLIST target = CSystem::getLinkTarget(list, notShortcut);
    if (failAfterTheLink) testing_support::failNextAllocation();
    return target;
  }
  bool failAfterTheLink = false;
};

TEST(ItemIDListAllocationTest, ListsAreFreedWhenThePathCopyFails) {
  testing_support::ComOnThisThread com;
  P<CSystemFailingAfterTheLink> system =
      P<CSystemFailingAfterTheLink>::adopt(new CSystemFailingAfterTheLink);
  P<CItemIDList> windows = getSpecialFolderItemIDList(CSIDL_WINDOWS);
  ASSERT_TRUE(windows);
  // Once as it works, so that what the shell keeps for itself is made.
  ASSERT_FALSE(system->itemIDListToPath(windows->get(), Shortcuts::kFollow)->isNull());
  ASSERT_TRUE(system->getSpecialFolderPath(CSIDL_WINDOWS));

  testing_support::ScopedTaskMemorySpy spy;
  ASSERT_TRUE(spy.registered());
  system->failAfterTheLink = true;
  EXPECT_THROW(system->itemIDListToPath(windows->get(), Shortcuts::kFollow), std::bad_alloc);
  EXPECT_GT(spy.made(), 0);
  EXPECT_EQ(spy.live(), 0) << "the followed list";
  system->failAfterTheLink = false;

  testing_support::failNextAllocation();
  EXPECT_THROW(system->getSpecialFolderPath(CSIDL_WINDOWS), std::bad_alloc);
  EXPECT_EQ(spy.live(), 0) << "the special folder's list";
}

}  // namespace
}  // namespace win32
}  // namespace quon
