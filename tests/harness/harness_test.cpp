#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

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

// A prefix booted twice keeps two sets of its services under one server, and
// every window then comes slowly.
TEST(Harness, ThePrefixRunsItsServicesOnce) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  ASSERT_NE(snapshot, INVALID_HANDLE_VALUE);
  int services = 0;
  PROCESSENTRY32W process = {};
  process.dwSize = sizeof(process);
  for (BOOL more = Process32FirstW(snapshot, &process); more;
       more = Process32NextW(snapshot, &process)) {
    if (lstrcmpiW(process.szExeFile, L"services.exe") == 0) ++services;
  }
  CloseHandle(snapshot);
  EXPECT_EQ(services, 1);
}
