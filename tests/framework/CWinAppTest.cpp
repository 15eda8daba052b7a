#include "framework/CWinApp.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/Afx.h"
#include "tests/support/CStringPrinter.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Owners.h"

namespace {

using testing_support::dismissMessageBox;
using testing_support::findMessageBox;
using testing_support::MessageBoxContent;
using testing_support::OwnedHandle;
using testing_support::readMessageBox;

class TestApp : public CWinApp {
 public:
  using CWinApp::CWinApp;
  BOOL InitInstance() override { return FALSE; }
};

TEST(CWinAppTest, TheObjectRegistersItselfAsTheApplication) {
  EXPECT_EQ(AfxGetApp(), nullptr);
  {
    TestApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetInstanceHandle(), nullptr) << "before the entry";
    app.AttachProcess(GetModuleHandleW(nullptr), L"-datacd  x");
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleW(nullptr));
    EXPECT_EQ(app.GetCmdLine(), CString(L"-datacd  x"));
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(CWinAppTest, AnUnnamedApplicationIsNamedAfterItsProgramFile) {
  TestApp unnamed;
  unnamed.AttachProcess(GetModuleHandleW(nullptr), L"");
  EXPECT_EQ(unnamed.GetAppName(), CString(L"framework_tests"));
}

TEST(CWinAppTest, ANamedApplicationKeepsItsName) {
  TestApp named(L"Named");
  named.AttachProcess(GetModuleHandleW(nullptr), L"");
  EXPECT_EQ(named.GetAppName(), CString(L"Named"));
  named.SetRegistryKey(L"Maker\\Product");
  EXPECT_EQ(named.GetRegistryKey(), CString(L"Maker\\Product"));
  EXPECT_EQ(named.GetProfileName(), CString(L"Named"));
  EXPECT_EQ(named.ExitInstance(), 0);
}

DWORD WINAPI showBox(void* type) {
  return static_cast<DWORD>(
      AfxMessageBox(L"Could not load x.dll", static_cast<UINT>(reinterpret_cast<UINT_PTR>(type))));
}

// Shows an AfxMessageBox of |type| on a thread of its own and reads it from
// here.
MessageBoxContent showAndRead(UINT type) {
  MessageBoxContent content;
  const OwnedHandle thread(
      CreateThread(nullptr, 0, showBox, reinterpret_cast<void*>(UINT_PTR{type}), 0, nullptr));
  const DWORD deadline = GetTickCount() + 20000;
  HWND box = nullptr;
  while (!box && GetTickCount() < deadline) {
    box = findMessageBox(GetCurrentProcessId());
    if (!box) Sleep(20);
  }
  if (box) {
    content = readMessageBox(box);
    dismissMessageBox(box);
  }
  EXPECT_NE(box, nullptr) << "no message box appeared";
  EXPECT_EQ(WaitForSingleObject(thread.get(), 20000), WAIT_OBJECT_0) << "the box did not close";
  DWORD pressed = 0;
  GetExitCodeThread(thread.get(), &pressed);
  EXPECT_EQ(pressed, static_cast<DWORD>(IDOK));
  return content;
}

TEST(AfxMessageBoxTest, CaptionIsTheApplicationsCurrentName) {
  TestApp app;
  app.AttachProcess(GetModuleHandleW(nullptr), L"");
  MessageBoxContent before = showAndRead(MB_OK | MB_ICONERROR);
  EXPECT_EQ(before.caption, L"framework_tests");
  EXPECT_EQ(before.text, L"Could not load x.dll");
  EXPECT_TRUE(before.iconShown);

  app.SetAppName(L"Corvadel Restorix 2013");
  MessageBoxContent after = showAndRead(MB_OK);
  EXPECT_EQ(after.caption, L"Corvadel Restorix 2013");
  EXPECT_FALSE(after.iconShown) << "a box without an icon style shows one";
}

}  // namespace
