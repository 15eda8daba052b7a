// The shared test main's check for threads left alive (tests/support/TestProgram.h).

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Processes.h"
#include "tests/support/TestFolder.h"
#include "tests/support/Threads.h"

namespace {

using testing_support::ChildRun;
using testing_support::describeThread;
using testing_support::otherThreadIds;
using testing_support::OwnedHandle;
using testing_support::runChild;
using testing_support::TestFolder;

bool isListed(DWORD threadId) {
  const std::optional<std::vector<DWORD>> ids = otherThreadIds();
  return ids && std::find(ids->begin(), ids->end(), threadId) != ids->end();
}

DWORD WINAPI waitForTheEvent(void* event) {
  WaitForSingleObject(static_cast<HANDLE>(event), INFINITE);
  return 0;
}

// The snapshot names a thread while it runs and leaves it out once it has
// ended, even while a handle to it is still open.
TEST(ThreadCheckTest, ListsRunningThreadsOnly) {
  ASSERT_TRUE(otherThreadIds()) << GetLastError();
  EXPECT_FALSE(isListed(GetCurrentThreadId()));
  const OwnedHandle go(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(go);
  DWORD id = 0;
  const OwnedHandle thread(CreateThread(nullptr, 0, waitForTheEvent, go.get(), 0, &id));
  ASSERT_TRUE(thread);
  EXPECT_TRUE(isListed(id));
  EXPECT_EQ(describeThread(id).rfind("thread 0x", 0), 0u) << describeThread(id);
  EXPECT_NE(describeThread(id).find(", started in harness_tests.exe+0x"), std::string::npos)
      << describeThread(id);
  SetEvent(go.get());
  ASSERT_EQ(WaitForSingleObject(thread.get(), 10000), WAIT_OBJECT_0);
  EXPECT_FALSE(isListed(id));
}

// Runs thread_check_child.exe's |test|.
ChildRun runChildTest(const TestFolder& folder, const std::wstring& test) {
  return runChild(L"thread_check_child.exe", L"--gtest_filter=" + test, folder.path(), 60000);
}

// The thread the child's test printed it had started, as "thread 0x...".
std::string reportedThread(const std::string& output) {
  const size_t start = output.find("thread 0x");
  return start == std::string::npos
             ? std::string()
             : output.substr(start, output.find_first_of("\r\n", start) - start);
}

TEST(ThreadCheckTest, FailsAProgramWhoseTestLeftAThreadAlive) {
  TestFolder folder;
  const ChildRun run = runChildTest(folder, L"ThreadCheckChildTest.LeavesAThreadAlive");
  ASSERT_TRUE(run.ended);
  // Wine may also crash such a process at exit: any code but 0 fails it.
  EXPECT_NE(run.exitCode, 0u);
  EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
  const std::string thread = reportedThread(run.output);
  ASSERT_FALSE(thread.empty()) << run.output;
  EXPECT_NE(run.errors.find("The test program ends with 1 other thread(s) alive;"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("  " + thread + ", started in thread_check_child.exe+0x"),
            std::string::npos)
      << run.errors;
}

TEST(ThreadCheckTest, PassesAProgramWhoseTestJoinedItsThread) {
  TestFolder folder;
  const ChildRun run = runChildTest(folder, L"ThreadCheckChildTest.JoinsItsThread");
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.exitCode, 0u) << run.errors;
  EXPECT_FALSE(reportedThread(run.output).empty()) << run.output;
  EXPECT_EQ(run.errors.find("other thread"), std::string::npos) << run.errors;
}

}  // namespace
