// The splash in a program without a display, where every window fails
// after its WM_CREATE has run. This program keeps every block it frees and
// marks it, so that a block deleted twice is seen.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "launcher/CSplashWnd.h"
#include "tests/launcher/FakePacing.h"

namespace {

constexpr uint32_t kLive = 0x6C697665;
constexpr uint32_t kDeleted = 0x64656164;
// In front of every block; keeps the block's alignment.
constexpr size_t kMarkSize = 16;

std::atomic<int> g_repeatedDeletes{0};

void* allocate(size_t size) noexcept {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kMarkSize));
  if (!block) return nullptr;
  *reinterpret_cast<uint32_t*>(block) = kLive;
  return block + kMarkSize;
}

void release(void* pointer) noexcept {
  if (!pointer) return;
  auto* mark = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(pointer) - kMarkSize);
  if (*mark != kLive) {
    ++g_repeatedDeletes;
    return;
  }
  *mark = kDeleted;  // and never reused
}

void* allocateOrThrow(size_t size) {
  if (void* block = allocate(size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t size) { return allocateOrThrow(size); }
void* operator new[](size_t size) { return allocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* pointer) noexcept { release(pointer); }
void operator delete[](void* pointer) noexcept { release(pointer); }
void operator delete(void* pointer, size_t) noexcept { release(pointer); }
void operator delete[](void* pointer, size_t) noexcept { release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { release(pointer); }

namespace {

// Messages sent to the framework's windows on this thread.
int g_creates = 0;
int g_ncDestroys = 0;

LRESULT CALLBACK countMessages(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  wchar_t className[64] = {};
  GetClassNameW(sent->hwnd, className, 64);
  if (wcsncmp(className, L"Framework:", 10) == 0) {
    if (sent->message == WM_CREATE) ++g_creates;
    if (sent->message == WM_NCDESTROY) ++g_ncDestroys;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(CSplashWndWithoutDisplayTest, ABlockDeletedTwiceIsSeen) {
  void* block = ::operator new(8);
  const int before = g_repeatedDeletes;
  ::operator delete(block);
  EXPECT_EQ(g_repeatedDeletes, before);
  ::operator delete(block);
  EXPECT_EQ(g_repeatedDeletes, before + 1);
}

TEST(CSplashWndWithoutDisplayTest, AWindowThatFailsAfterItsCreationDeletesTheSplashOnce) {
  ASSERT_EQ(GetEnvironmentVariableW(L"DISPLAY", nullptr, 0), 0u) << "run without a display";
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, countMessages, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  CSplashWnd::EnableSplashScreen(TRUE);
  launcher_test::FakePacing pacing;
  const int before = g_repeatedDeletes;
  // Twice: a failed show must leave no current splash behind.
  for (int show = 1; show <= 2; ++show) {
    CSplashWnd::ShowSplashScreen(TRUE, 20000, 60, nullptr);
    EXPECT_TRUE(pacing.steps().empty()) << "show " << show << " waited";
  }
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(g_creates, 2) << "the window never got as far as WM_CREATE";
  EXPECT_EQ(g_ncDestroys, 2);
  EXPECT_EQ(g_repeatedDeletes, before) << "a splash was deleted twice";
  MSG key = {};
  key.message = WM_KEYDOWN;
  EXPECT_FALSE(CSplashWnd::FilterAppMessage(&key));
}

}  // namespace
