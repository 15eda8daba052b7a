#include "tests/launcher/e2e/LauncherSandbox.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <set>

#include "tests/support/Files.h"

namespace launcher_e2e {

using testing_support::dismissMessageBox;
using testing_support::findMessageBox;
using testing_support::OwnedHandle;
using testing_support::programFolder;
using testing_support::readMessageBox;
using testing_support::readUtf16;
using testing_support::splitLines;

EngineDump::EngineDump(const std::wstring& text) {
  for (const std::wstring& line : splitLines(text)) {
    const size_t equals = line.find(L'=');
    if (equals != std::wstring::npos) values_[line.substr(0, equals)] = line.substr(equals + 1);
  }
}

std::wstring EngineDump::raw(const std::wstring& name) const {
  auto found = values_.find(name);
  return found == values_.end() ? L"<missing>" : found->second;
}

std::wstring EngineDump::text(const std::wstring& name) const {
  const std::wstring stored = raw(name);
  if (stored == L"null") return L"<null>";
  if (stored.size() >= 2 && stored.front() == L'"' && stored.back() == L'"') {
    return stored.substr(1, stored.size() - 2);
  }
  return stored;
}

uint32_t EngineDump::number(const std::wstring& name) const {
  return static_cast<uint32_t>(wcstoul(raw(name).c_str(), nullptr, 0));
}

LauncherSandbox::LauncherSandbox(const testing_support::TestFolder& base, const std::wstring& name,
                                 const std::wstring& program)
    : program_(program + L".exe"),
      app_(base / name + L"\\app\\"),
      work_(base / name + L"\\work\\") {
  CreateDirectoryW((base / name).c_str(), nullptr);
  CreateDirectoryW(app_.c_str(), nullptr);
  CreateDirectoryW(work_.c_str(), nullptr);
  EXPECT_TRUE(CopyFileW((programFolder() + program_).c_str(), (app_ + program_).c_str(), FALSE))
      << "no " << program_;
  install(L"mvxcore.dll", L"mvxcore.dll");
  install(L"cvd_spti.dll", L"cvd_spti.dll");
}

void LauncherSandbox::install(const std::wstring& standIn, const std::wstring& as) const {
  const std::wstring from = programFolder() + L"..\\standins\\" + standIn;
  EXPECT_TRUE(CopyFileW(from.c_str(), (app_ + as).c_str(), FALSE)) << "no stand-in " << standIn;
}

void LauncherSandbox::remove(const std::wstring& name) const {
  EXPECT_TRUE(DeleteFileW((app_ + name).c_str())) << "cannot remove " << name;
}

Launch LauncherSandbox::start(const std::wstring& arguments) const {
  std::wstring commandLine = L"\"" + app_ + program_ + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  Launch launch;
  if (CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, work_.c_str(),
                     &startup, &info)) {
    const OwnedHandle thread(info.hThread);  // not needed
    launch.process.reset(info.hProcess);
    launch.processId = info.dwProcessId;
  }
  EXPECT_NE(launch.process, nullptr) << "cannot start " << commandLine;
  return launch;
}

RunOutcome LauncherSandbox::finish(const Launch& launch, const BoxHandler& onBox,
                                   DWORD timeoutMs) const {
  RunOutcome outcome;
  if (!launch.process) return outcome;
  std::set<HWND> handled;
  const DWORD startedAt = GetTickCount();
  for (;;) {
    if (WaitForSingleObject(launch.process.get(), 20) == WAIT_OBJECT_0) {
      outcome.finished = true;
      GetExitCodeProcess(launch.process.get(), &outcome.exitCode);
      break;
    }
    if (GetTickCount() - startedAt > timeoutMs) {
      TerminateProcess(launch.process.get(), 99);
      WaitForSingleObject(launch.process.get(), 5000);
      break;
    }
    HWND box = findMessageBox(launch.processId);
    if (box && handled.insert(box).second) {
      outcome.boxes.push_back(readMessageBox(box));
      if (onBox) onBox(outcome.boxes.back());
      dismissMessageBox(box);
    }
  }
  EXPECT_TRUE(outcome.finished) << "killed after " << timeoutMs << " ms";
  return outcome;
}

EngineDump LauncherSandbox::dump() const { return EngineDump(readUtf16(app_ + L"engine.dump")); }

std::vector<std::wstring> LauncherSandbox::events() const {
  return splitLines(readUtf16(app_ + L"events.log"));
}

ScopedEnvironment::ScopedEnvironment(const wchar_t* name, const wchar_t* value) : name_(name) {
  SetEnvironmentVariableW(name, value);
}

ScopedEnvironment::~ScopedEnvironment() { SetEnvironmentVariableW(name_.c_str(), nullptr); }

}  // namespace launcher_e2e
