#include "tests/support/Processes.h"

#include <shellapi.h>

#include "tests/support/Files.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_support {

namespace {

// A new file at |path| that a child process inherits; null for an empty path
// or when it cannot be made.
OwnedHandle inheritableFile(const std::wstring& path) {
  if (path.empty()) return nullptr;
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  return OwnedHandle(
      nullForInvalid(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

}  // namespace

bool finishesWithin(unsigned milliseconds, std::function<void()> body) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread worker([done, body] {
    body();
    done->set_value();
  });
  if (finished.wait_for(std::chrono::milliseconds(milliseconds)) != std::future_status::ready) {
    worker.detach();
    return false;
  }
  worker.join();
  return true;
}

void runTogether(int threads, const std::function<void(int)>& body) {
  std::mutex mutex;
  std::condition_variable ready;
  int waiting = 0;
  bool go = false;
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&, i] {
      {
        std::unique_lock<std::mutex> lock(mutex);
        ++waiting;
        ready.notify_all();
        ready.wait(lock, [&] { return go; });
      }
      body(i);
    });
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    ready.wait(lock, [&] { return waiting == threads; });
    go = true;
    ready.notify_all();
  }
  for (std::thread& worker : workers) worker.join();
}

std::wstring uniqueName(const wchar_t* purpose) {
  static std::atomic<int> counter(0);
  return L"quon-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(++counter) + L"-" + purpose;
}

std::vector<std::wstring> commandLineArguments() {
  int count = 0;
  const TOwnedLocalMemory<wchar_t*> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!arguments) return {};
  return std::vector<std::wstring>(arguments.get(), arguments.get() + count);
}

std::wstring commandLineArgument(int index) {
  const std::vector<std::wstring> arguments = commandLineArguments();
  return index >= 0 && static_cast<std::size_t>(index) < arguments.size() ? arguments[index]
                                                                          : std::wstring();
}

ChildProcess::ChildProcess(const std::wstring& program, const std::wstring& arguments,
                           const ChildOutput& to) {
  const std::wstring path =
      program.find_first_of(L"\\/") == std::wstring::npos ? programFolder() + program : program;
  std::wstring commandLine = L"\"" + path + L"\" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  const OwnedHandle output = inheritableFile(to.output);
  const OwnedHandle errors = inheritableFile(to.errors);
  const bool redirected = !to.output.empty() || !to.errors.empty();
  if (redirected) {
    if ((!to.output.empty() && !output) || (!to.errors.empty() && !errors)) return;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output ? output.get() : GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = errors ? errors.get() : GetStdHandle(STD_ERROR_HANDLE);
  }
  PROCESS_INFORMATION info = {};
  if (CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, redirected ? TRUE : FALSE, 0,
                     nullptr, nullptr, &startup, &info)) {
    const OwnedHandle thread(info.hThread);  // not needed
    process_.reset(info.hProcess);
  }
}

ChildProcess::~ChildProcess() {
  if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.get(), 1);
  }
}

bool ChildProcess::waitForExit(DWORD milliseconds) {
  return WaitForSingleObject(process_.get(), milliseconds) == WAIT_OBJECT_0;
}

DWORD ChildProcess::exitCode() const {
  DWORD code = 0;
  GetExitCodeProcess(process_.get(), &code);
  return code;
}

ChildRun runChild(const std::wstring& program, const std::wstring& arguments,
                  const std::wstring& folder, DWORD milliseconds) {
  const ChildOutput to = {folder + L"output.txt", folder + L"errors.txt"};
  ChildRun run;
  {
    ChildProcess child(program, arguments, to);
    if (!child.started()) return run;
    run.ended = child.waitForExit(milliseconds);
    if (run.ended) run.exitCode = child.exitCode();
  }
  run.output = readBytes(to.output);
  run.errors = readBytes(to.errors);
  return run;
}

}  // namespace testing_support
