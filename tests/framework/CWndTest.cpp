/*
 * Runs the framework's window, bitmap and device context classes against real windows and GDI
 * objects. RecordingWnd notes each handler it overrides in a Record that the test holds, so the
 * order of calls and the end of the object can be checked even after the object has deleted
 * itself. The window tests go through createPopup, which registers a window class and creates the
 * window synchronously, so no message loop is needed. CenterWindow is checked against the work
 * area of the machine that runs the tests, and the bitmap tests load a picture from the program's
 * own resources.
 */
#include "framework/CWnd.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Afx.h"
#include "framework/CBitmap.h"
#include "framework/CDC.h"
#include "framework/CWinApp.h"
#include "tests/support/CStringPrinter.h"

namespace {

// What happened to a window object, kept outside it so that it outlives a
// self-deleting one.
struct Record {
  std::vector<std::string> calls;
  bool attachedInOnCreate = false;
  // Counts runs of the destructor: 0 while the object lives, 1 once it is gone, 2 if it were
  // deleted twice.
  int destroyed = 0;
};

// What OnCreate answers, and whether PostNcDestroy deletes the object.
enum class Creation { kGoesOn, kFails };
enum class Ownership { kByTheTest, kItself };

// A window that reports into a Record. The Record must outlive it, since even the destructor
// writes there.
class RecordingWnd : public CWnd {
 public:
  explicit RecordingWnd(Record* record, Creation creation = Creation::kGoesOn,
                        Ownership ownership = Ownership::kByTheTest)
      : record_(record),
        failCreate_(creation == Creation::kFails),
        ownsItself_(ownership == Ownership::kItself) {}
  ~RecordingWnd() override { ++record_->destroyed; }

 protected:
  int OnCreate(CREATESTRUCTW* createStruct) override {
    record_->calls.push_back("OnCreate");
    // During creation the handle must already be stored and the permanent map must lead back to
    // this very object; otherwise messages sent while CreateEx runs would miss it.
    record_->attachedInOnCreate = m_hWnd && FromHandlePermanent(m_hWnd) == this;
    // Answering -1 to WM_CREATE makes Windows destroy the window and the creation call fail.
    return failCreate_ ? -1 : CWnd::OnCreate(createStruct);
  }
  void OnPaint() override {
    record_->calls.push_back("OnPaint");
    // The paint context is what clears the update region. Without it Windows would go on asking
    // for a repaint.
    CPaintDC dc(this);
  }
  void PostNcDestroy() override {
    // By now the object must have let go of its handle. If it has not, a different text is
    // recorded and the comparison of the calls fails.
    record_->calls.push_back(m_hWnd ? "PostNcDestroy while attached" : "PostNcDestroy");
    // Must stay the last statement, as no member may be touched afterwards. It also requires an
    // object made with new.
    if (ownsItself_) delete this;
  }

 private:
  Record* record_;
  bool failCreate_;
  bool ownsItself_;
};

// Turns a rectangle in screen coordinates into position and size: {100, 100, 400, 300} becomes a
// window of 300 by 200 at 100,100. Calls share one window class, because equal attributes give the
// same class name.
BOOL createPopup(CWnd* window, const RECT& at, DWORD style = WS_POPUP | WS_VISIBLE,
                 HWND owner = nullptr) {
  return window->CreateEx(0, AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW)), nullptr,
                          style, at.left, at.top, at.right - at.left, at.bottom - at.top, owner,
                          nullptr);
}

RECT windowRect(CWnd* window) {
  RECT rect;
  window->GetWindowRect(&rect);
  return rect;
}

// The part of the primary screen that task bars leave free. It need not start at 0,0, so
// expectations are built from its edges and not from its size alone.
RECT workArea() {
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

TEST(AfxRegisterWndClassTest, OneClassPerSetOfAttributes) {
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const CString plain = AfxRegisterWndClass(0, arrow);
  ASSERT_FALSE(plain.IsEmpty());
  EXPECT_EQ(AfxRegisterWndClass(0, arrow), plain);
  EXPECT_NE(AfxRegisterWndClass(CS_HREDRAW, arrow), plain);
  EXPECT_NE(AfxRegisterWndClass(0, nullptr), plain);

  WNDCLASSEXW info = {};
  info.cbSize = sizeof(info);
  // The lookup is by module and name, so it also shows that the class was registered for the
  // program itself.
  ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), plain, &info));
  EXPECT_EQ(info.style, 0u);
  EXPECT_EQ(info.hCursor, arrow);
  EXPECT_EQ(info.hbrBackground, nullptr);
  EXPECT_EQ(info.hIcon, nullptr);
}

TEST(CWndTest, MessagesReachTheObjectFromCreationToDestruction) {
  Record record;
  RecordingWnd window(&record);
  ASSERT_TRUE(createPopup(&window, {0, 0, 60, 40}));
  // Kept in a local because m_hWnd is null after the window is destroyed, and the later checks
  // still need the old value.
  const HWND handle = window.m_hWnd;
  EXPECT_TRUE(record.attachedInOnCreate);
  EXPECT_EQ(CWnd::FromHandlePermanent(handle), &window);

  InvalidateRect(handle, nullptr, FALSE);
  // Sends WM_PAINT directly, without the message queue, provided something is invalid.
  window.UpdateWindow();
  EXPECT_FALSE(GetUpdateRect(handle, nullptr, FALSE)) << "the paint context did not validate";

  // Messages without a handler get the system's handling.
  SetWindowTextW(handle, L"caption");
  wchar_t text[16] = {};
  GetWindowTextW(handle, text, 16);
  EXPECT_STREQ(text, L"caption");

  EXPECT_TRUE(window.DestroyWindow());
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(window.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
  // The whole list is compared, so a handler that runs twice, or in another order, fails the test
  // too.
  const std::vector<std::string> calls = {"OnCreate", "OnPaint", "PostNcDestroy"};
  EXPECT_EQ(record.calls, calls);
  EXPECT_FALSE(window.DestroyWindow()) << "no window any more";
}

// A plain CWnd has no paint handler of its own here, so the default handling has to clear the
// update region.
TEST(CWndTest, TheDefaultPaintHandlingValidatesTheWindow) {
  CWnd window;
  ASSERT_TRUE(createPopup(&window, {0, 0, 60, 40}));
  InvalidateRect(window.m_hWnd, nullptr, FALSE);
  window.UpdateWindow();
  EXPECT_FALSE(GetUpdateRect(window.m_hWnd, nullptr, FALSE));
}

TEST(CWndTest, AWindowThatFailsInOnCreateEndsInPostNcDestroy) {
  for (bool ownsItself : {false, true}) {
    Record record;
    auto* window = new RecordingWnd(&record, Creation::kFails,
                                    ownsItself ? Ownership::kItself : Ownership::kByTheTest);
    // When the window owns itself, the object is already deleted once this call returns. From here
    // on only the record may be read in that case.
    EXPECT_FALSE(createPopup(window, {0, 0, 60, 40})) << "owns itself: " << ownsItself;
    const std::vector<std::string> calls = {"OnCreate", "PostNcDestroy"};
    EXPECT_EQ(record.calls, calls) << "owns itself: " << ownsItself;
    EXPECT_EQ(record.destroyed, ownsItself ? 1 : 0) << "owns itself: " << ownsItself;
    // Only the object owned by the test still exists, so only here may it be read and deleted.
    if (!ownsItself) {
      EXPECT_EQ(window->m_hWnd, nullptr);
      delete window;
    }
  }
}

TEST(CWndTest, AnObjectThatOwnsItselfGoesWithItsWindow) {
  Record record;
  auto* window = new RecordingWnd(&record, Creation::kGoesOn, Ownership::kItself);
  ASSERT_TRUE(createPopup(window, {0, 0, 60, 40}));
  const HWND handle = window->m_hWnd;
  // Uses the Windows function on the handle, so the object learns of the end through messages
  // alone. The pointer is dangling afterwards.
  EXPECT_TRUE(DestroyWindow(handle));
  EXPECT_EQ(record.destroyed, 1);
}

TEST(CWndTest, TheDestructorDestroysTheWindowWithoutCallingItsHandlers) {
  Record record;
  auto* window = new RecordingWnd(&record);
  // Created hidden, so that no paint message can add to the recorded calls.
  ASSERT_TRUE(createPopup(window, {0, 0, 60, 40}, WS_POPUP));
  const HWND handle = window->m_hWnd;
  // The derived part is gone before the base destructor runs, so virtual calls made from there no
  // longer reach RecordingWnd and PostNcDestroy is not recorded.
  delete window;
  EXPECT_FALSE(IsWindow(handle));
  const std::vector<std::string> calls = {"OnCreate"};
  EXPECT_EQ(record.calls, calls);
}

// The owner {100, 100, 400, 300} has its centre at 250,200, so a window of 60 by 40 belongs at 250
// - 30, 200 - 20, which is 220,180. With no owner, or a hidden one, the centre of the work area
// counts instead.
TEST(CWndTest, CenterWindow) {
  const RECT area = workArea();
  const int midX = (area.left + area.right) / 2;
  const int midY = (area.top + area.bottom) / 2;
  struct Case {
    const char* name;
    RECT owner;  // empty: none
    bool ownerVisible;
    bool alternate;  // centre over the owner window given as argument
    SIZE size;
    POINT expected;  // top left
  };
  // In the case kept inside, the owner's centre is 25 left of the right edge, so a window 300 wide
  // would stick out by 125 and is moved back to right - 300. Its top stays at 50 - 20 = 30 below
  // the area's top. A window larger than the area cannot fit, and there the top left corner wins.
  const Case cases[] = {
      {"no owner", {}, false, false, {60, 40}, {midX - 30, midY - 20}},
      {"visible owner", {100, 100, 400, 300}, true, false, {60, 40}, {220, 180}},
      {"hidden owner", {100, 100, 400, 300}, false, false, {60, 40}, {midX - 30, midY - 20}},
      {"alternate owner", {100, 100, 400, 300}, true, true, {60, 40}, {220, 180}},
      {"kept inside the work area",
       {area.right - 50, area.top, area.right, area.top + 100},
       true,
       false,
       {300, 40},
       {area.right - 300, area.top + 30}},
      {"larger than the work area",
       {},
       false,
       false,
       {area.right - area.left + 100, area.bottom - area.top + 100},
       {area.left, area.top}},
  };
  for (const Case& c : cases) {
    // Declared before the window, so it is destroyed after it. The other way round, Windows would
    // destroy the owned window along with its owner.
    CWnd owner;
    const bool hasOwner = c.owner.right > c.owner.left;
    if (hasOwner) {
      ASSERT_TRUE(createPopup(&owner, c.owner, WS_POPUP | (c.ownerVisible ? WS_VISIBLE : 0)))
          << c.name;
    }
    CWnd window;
    // The alternate case creates the window without an owner, so only the argument of CenterWindow
    // can explain the expected position.
    ASSERT_TRUE(createPopup(&window, {0, 0, c.size.cx, c.size.cy}, WS_POPUP,
                            hasOwner && !c.alternate ? owner.m_hWnd : nullptr))
        << c.name;
    window.CenterWindow(c.alternate ? &owner : nullptr);
    const RECT rect = windowRect(&window);
    EXPECT_EQ(rect.left, c.expected.x) << c.name;
    EXPECT_EQ(rect.top, c.expected.y) << c.name;
    EXPECT_EQ(rect.right - rect.left, c.size.cx) << c.name << ": size changed";
  }
}

constexpr UINT kPicture = 104;  // SplashPicture.rc: 400 by 300

TEST(CBitmapTest, LoadsABitmapOfTheProgram) {
  CBitmap bitmap;
  BITMAP info = {};
  EXPECT_EQ(bitmap.GetBitmap(&info), 0) << "nothing loaded yet";
  ASSERT_TRUE(bitmap.LoadBitmap(kPicture));
  ASSERT_NE(bitmap.GetBitmap(&info), 0);
  EXPECT_EQ(info.bmWidth, 400);
  EXPECT_EQ(info.bmHeight, 300);

  // A failed load leaves the object empty, so there is nothing left for DeleteObject to delete.
  EXPECT_FALSE(bitmap.LoadBitmap(kPicture + 1));
  EXPECT_EQ(bitmap.GetSafeHandle(), nullptr) << "the old bitmap is kept after a failed load";
  EXPECT_FALSE(bitmap.DeleteObject());
}

class ResourceApp : public CWinApp {
 public:
  BOOL InitInstance() override { return FALSE; }
};

TEST(CBitmapTest, ResourcesComeFromTheApplicationsModule) {
  // Has to come before the application object is constructed, because that object changes the
  // answer.
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr)) << "without an application";
  ResourceApp app;
  // Any loaded module other than the test program would do; kernel32 is present in every Windows
  // process.
  const HMODULE elsewhere = GetModuleHandleW(L"kernel32.dll");
  app.AttachProcess(elsewhere, L"");
  EXPECT_EQ(AfxGetResourceHandle(), elsewhere);
  CBitmap bitmap;
  // The same id loads from the test program, so the failure shows that the search went to the
  // application's module.
  EXPECT_FALSE(bitmap.LoadBitmap(kPicture));
}

TEST(CDCTest, CopiesABitmapOntoAWindow) {
  CWnd window;
  ASSERT_TRUE(createPopup(&window, {0, 0, 400, 300}));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(kPicture));

  CClientDC dc(&window);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&dc));
  // The previous object is kept so that it can be selected back: GDI does not delete a bitmap that
  // is still selected into a device context.
  const HGDIOBJ previous = memory.SelectObject(&bitmap);
  ASSERT_NE(previous, nullptr);
  ASSERT_TRUE(dc.BitBlt(0, 0, 400, 300, &memory, 0, 0, SRCCOPY));
  // Compares with the source and not with fixed colours, near two opposite corners and in the
  // middle, so a shifted or partial copy is likely to show.
  for (POINT at : {POINT{10, 10}, POINT{200, 150}, POINT{390, 290}}) {
    EXPECT_EQ(GetPixel(dc.GetSafeHdc(), at.x, at.y), GetPixel(memory.GetSafeHdc(), at.x, at.y))
        << at.x << "," << at.y;
  }
  EXPECT_EQ(memory.SelectObject(previous), bitmap.GetSafeHandle());
  EXPECT_TRUE(memory.DeleteDC());
  EXPECT_EQ(memory.GetSafeHdc(), nullptr);
}

}  // namespace
