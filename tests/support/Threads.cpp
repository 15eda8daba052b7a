#include "tests/support/Threads.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <cstdint>
#include <cstdio>

#include "tests/support/Owners.h"

namespace testing_support {

namespace {

std::string hex(uintptr_t value) {
  char text[2 + 2 * sizeof value + 1];
  std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(value));
  return text;
}

// The file name of |module| without its folder, as UTF-8; empty when unknown.
std::string moduleName(HMODULE module) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return std::string();
  const std::wstring whole(path, length);
  const std::wstring name = whole.substr(whole.find_last_of(L"\\/") + 1);
  const int size = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string text(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), &text[0], size,
                      nullptr, nullptr);
  return text;
}

}  // namespace

std::optional<std::vector<DWORD>> otherThreadIds() {
  const OwnedHandle snapshot(nullForInvalid(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0)));
  if (!snapshot) return std::nullopt;
  const DWORD process = GetCurrentProcessId();
  const DWORD self = GetCurrentThreadId();
  std::vector<DWORD> ids;
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more;
       more = Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID == process && entry.th32ThreadID != self) {
      ids.push_back(entry.th32ThreadID);
    }
  }
  return ids;
}

std::string describeThread(DWORD threadId) {
  std::string text = "thread " + hex(threadId);
  const OwnedHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId));
  void* start = nullptr;
  if (!thread || NtQueryInformationThread(thread.get(), ThreadQuerySetWin32StartAddress, &start,
                                          sizeof start, nullptr) != 0) {
    return text;
  }
  HMODULE module = nullptr;
  const std::string name = GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                              static_cast<const wchar_t*>(start), &module)
                               ? moduleName(module)
                               : std::string();
  if (name.empty()) return text + ", started at " + hex(reinterpret_cast<uintptr_t>(start));
  return text + ", started in " + name + "+" +
         hex(reinterpret_cast<uintptr_t>(start) - reinterpret_cast<uintptr_t>(module));
}

bool onlyThisThreadIsLeft(const char* program) {
  const std::optional<std::vector<DWORD>> others = otherThreadIds();
  if (!others) {
    std::fprintf(stderr, "%s: its threads cannot be listed (error %lu)\n", program, GetLastError());
    return false;
  }
  if (others->empty()) return true;
  std::string text = std::string(program) + " ends with " + std::to_string(others->size()) +
                     " other thread(s) alive; under Wine an exit with a second thread alive "
                     "can crash the process, so everything ends the threads it starts:\n";
  for (DWORD id : *others) text += "  " + describeThread(id) + "\n";
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  return false;
}

}  // namespace testing_support
