// The application's own commands: its message map.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/MessageMap.h"
#include "tests/launcher/TestApp.h"

namespace {

using launcher_test::restoreSettings;
using launcher_test::TestApp;

TEST(CommandsTest, OnlyTheHelpCommandGoesToTheHelpHandler) {
  TestApp app(restoreSettings(), L"");
  int handled = 0;
  for (UINT id = 0; id <= 0xFFFF; ++id) {
    const int before = app.helpRequests;
    const BOOL result = app.OnCommand(MAKEWPARAM(id, 0), 0);
    if (id == ID_HELP) {
      EXPECT_TRUE(result);
      EXPECT_EQ(app.helpRequests, before + 1);
    } else if (result || app.helpRequests != before) {
      ADD_FAILURE() << "command " << id << " was handled";
    }
    if (result) ++handled;
  }
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(ID_HELP, 0xE146);
}

}  // namespace
