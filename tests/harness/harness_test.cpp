#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

TEST(Harness, RunsAsA32BitWindowsProgram) {
  EXPECT_EQ(sizeof(void*), 4u);
  EXPECT_NE(GetModuleHandleW(L"kernel32.dll"), nullptr);
}

TEST(Harness, StartsThreads) {
  DWORD other = 0;
  std::thread t([&] { other = GetCurrentThreadId(); });
  t.join();
  EXPECT_NE(other, GetCurrentThreadId());
}
