#include "quon/core/CurrentThread.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

namespace quon {
namespace internal {
namespace {

TEST(CurrentThreadTest, IdIsTheSystemsIdOfTheCallingThread) {
  EXPECT_EQ(std::uint64_t{GetCurrentThreadId()}, currentThreadId());
  std::uint64_t there = 0;
  DWORD systemThere = 0;
  std::thread([&] {
    there = currentThreadId();
    systemThere = GetCurrentThreadId();
  }).join();
  EXPECT_EQ(std::uint64_t{systemThere}, there);
  EXPECT_NE(there, currentThreadId());
}

}  // namespace
}  // namespace internal
}  // namespace quon
