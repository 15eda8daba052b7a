#include <windows.h>
#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <thread>

#include "tests/support/Owners.h"

namespace {

using testing_support::nullForInvalid;
using testing_support::OwnedHandle;

TEST(HarnessTest, RunsAsA32BitWindowsProgram) {
  EXPECT_EQ(sizeof(void*), 4u);
  EXPECT_NE(GetModuleHandleW(L"kernel32.dll"), nullptr);
}

TEST(HarnessTest, StartsThreads) {
  DWORD other = 0;
  std::thread t([&] { other = GetCurrentThreadId(); });
  t.join();
  EXPECT_NE(other, GetCurrentThreadId());
}

// A prefix booted twice keeps two sets of its services under one server, and
// every window then comes slowly.
TEST(HarnessTest, ThePrefixRunsItsServicesOnce) {
  const OwnedHandle snapshot(nullForInvalid(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)));
  ASSERT_NE(snapshot, nullptr);
  int services = 0;
  PROCESSENTRY32W process = {};
  process.dwSize = sizeof(process);
  for (BOOL more = Process32FirstW(snapshot.get(), &process); more;
       more = Process32NextW(snapshot.get(), &process)) {
    if (lstrcmpiW(process.szExeFile, L"services.exe") == 0) ++services;
  }
  EXPECT_EQ(services, 1);
}

// Wine's desktop process takes the standard error of the program that
// starts it, and CTest then waits for that program's output until the
// desktop ends. The run starts the desktop before any test and keeps it up,
// so no test program is ever the one that starts it.
TEST(HarnessTest, TheDesktopIsOlderThanTheTestProgram) {
  DWORD desktopProcessId = 0;
  ASSERT_NE(GetWindowThreadProcessId(GetDesktopWindow(), &desktopProcessId), 0u);
  ASSERT_NE(desktopProcessId, GetCurrentProcessId());
  const OwnedHandle desktop(
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, desktopProcessId));
  ASSERT_NE(desktop, nullptr);
  FILETIME desktopStart, ownStart, unused1, unused2, unused3;
  const BOOL known = GetProcessTimes(desktop.get(), &desktopStart, &unused1, &unused2, &unused3);
  ASSERT_TRUE(known);
  ASSERT_TRUE(GetProcessTimes(GetCurrentProcess(), &ownStart, &unused1, &unused2, &unused3));
  EXPECT_LT(CompareFileTime(&desktopStart, &ownStart), 0)
      << "this test program started the desktop: the run keeps none up";
}

}  // namespace
