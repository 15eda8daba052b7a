// Started by ThreadCheckTest.cpp, one test at a time: a test program with the
// shared main whose test leaves a thread alive, or joins it.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "tests/support/Processes.h"

namespace {

void sayWhich(DWORD threadId) {
  std::printf("thread 0x%lx\n", threadId);
  std::fflush(stdout);
}

DWORD WINAPI sleepForever(void*) {
  Sleep(INFINITE);
  return 0;
}

TEST(ThreadCheckChildTest, LeavesAThreadAlive) {
  DWORD id = 0;
  const testing_support::OwnedHandle thread(
      CreateThread(nullptr, 0, sleepForever, nullptr, 0, &id));
  ASSERT_TRUE(thread);
  sayWhich(id);
}

TEST(ThreadCheckChildTest, JoinsItsThread) {
  DWORD id = 0;
  std::thread([&id] { id = GetCurrentThreadId(); }).join();
  sayWhich(id);
}

}  // namespace
