/*
 * Checks how command ids find their handlers through message maps. A lookup starts at the map of
 * the object's own class and goes on through the maps of its base classes until an entry matches.
 * The tests enter at three depths: OnCmdMsg with a bare id, OnCommand with the parameters of
 * WM_COMMAND, and a real message sent to a window. Handlers append to the application's list,
 * which shows what ran and in which order.
 */
#include "framework/MessageMap.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Afx.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"

namespace {

// These two ids are adjacent, so kSave + 1 is an id that neither map has an entry for.
constexpr UINT kOpen = 100;
constexpr UINT kSave = 101;

// An application whose map sends kOpen and kSave to handlers of its own and
// ID_HELP to the framework's help handler; it records the handlers that
// ran, and the help program is never asked.
class MappedApp : public CWinApp {
 public:
  BOOL InitInstance() override { return FALSE; }
  std::vector<std::string> ran;

 protected:
  void OnOpen() { ran.push_back("open"); }
  void OnSave() { ran.push_back("save"); }
  // Overrides the last step of the help handler. HELP_CONTENTS is 3 and the data is 0, so a help
  // command is recorded as "help 3 0".
  void WinHelp(DWORD_PTR data, UINT command) override {
    ran.push_back("help " + std::to_string(command) + " " + std::to_string(data));
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MappedApp, CWinApp)
ON_COMMAND(kOpen, OnOpen)
ON_COMMAND(kSave, OnSave)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

// A class below it whose own map takes kSave over and adds nothing else.
class DerivedApp : public MappedApp {
 protected:
  void OnSaveHere() { ran.push_back("derived save"); }

  DECLARE_MESSAGE_MAP()
};

// Naming MappedApp as the base links the two maps, which is how kOpen and ID_HELP still find their
// handlers from here.
BEGIN_MESSAGE_MAP(DerivedApp, MappedApp)
ON_COMMAND(kSave, OnSaveHere)
END_MESSAGE_MAP()

// The help handler's request: the contents of the help file.
const std::string kHelp = "help " + std::to_string(HELP_CONTENTS) + " 0";

TEST(MessageMapTest, CommandsGoToTheHandlerOfTheirIdOnly) {
  struct Case {
    const char* name;
    WPARAM wParam;
    LPARAM lParam;
    std::vector<std::string> ran;  // empty: not handled
  };
  // The high word of wParam tells the sources apart: 0 for a menu, 1 for an accelerator, a
  // notification code when lParam is not zero. BN_CLICKED is 0 as well, so a click counts as a
  // command, while EN_CHANGE does not.
  const Case cases[] = {
      {"a menu command", MAKEWPARAM(kOpen, 0), 0, {"open"}},
      {"an accelerator", MAKEWPARAM(kSave, 1), 0, {"save"}},
      {"the help command", MAKEWPARAM(ID_HELP, 0), 0, {kHelp}},
      {"a button's click", MAKEWPARAM(kOpen, BN_CLICKED), 0x1234, {"open"}},
      {"another notification of a control", MAKEWPARAM(kOpen, EN_CHANGE), 0x1234, {}},
      {"an id without an entry", MAKEWPARAM(kSave + 1, 0), 0, {}},
      {"id 0", MAKEWPARAM(0, 0), 0, {}},
  };
  for (const Case& c : cases) {
    MappedApp app;
    EXPECT_EQ(app.OnCommand(c.wParam, c.lParam), c.ran.empty() ? FALSE : TRUE) << c.name;
    EXPECT_EQ(app.ran, c.ran) << c.name;
  }
}

TEST(MessageMapTest, AClassMapComesBeforeItsBaseClassMap) {
  DerivedApp app;
  EXPECT_TRUE(app.OnCmdMsg(kSave));
  EXPECT_TRUE(app.OnCmdMsg(kOpen));
  EXPECT_TRUE(app.OnCmdMsg(ID_HELP));
  EXPECT_FALSE(app.OnCmdMsg(kSave + 1));
  EXPECT_EQ(app.ran, (std::vector<std::string>{"derived save", "open", kHelp}));
}

// With no map of its own, the class has just the framework's entries. ID_HELP does nothing until a
// derived map lists it.
TEST(MessageMapTest, TheFrameworkAloneHandlesNoCommand) {
  class PlainApp : public CWinApp {
    BOOL InitInstance() override { return FALSE; }
  } app;
  // 0 and 0xFFFF are the ends of the range that fits into the low word of wParam.
  for (UINT id : {0u, kOpen, static_cast<UINT>(ID_HELP), 0xFFFFu}) {
    EXPECT_FALSE(app.OnCmdMsg(id)) << "id " << id;
  }
}

TEST(MessageMapTest, AFrameworkWindowHandsItsCommandsToTheApplication) {
  // The window is never given this object, so the framework has to find the application by itself.
  MappedApp app;
  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, 0, 0, 10, 10, nullptr,
                              nullptr));
  // SendMessageW returns after the handling is done, so the list is complete without a message
  // loop.
  SendMessageW(window.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kOpen, 0), 0);
  SendMessageW(window.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kSave + 1, 0), 0);
  SendMessageW(window.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
  window.DestroyWindow();
  EXPECT_EQ(app.ran, (std::vector<std::string>{"open", kHelp}));
}

}  // namespace
