#include "tests/launcher/e2e/LauncherSandbox.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <set>

#include "tests/support/Files.h"

namespace launcher_e2e {

using testing_support::DismissMessageBox;
using testing_support::FindMessageBox;
using testing_support::OwnedHandle;
using testing_support::ProgramFolder;
using testing_support::ReadMessageBox;
using testing_support::ReadUtf16;
using testing_support::SplitLines;

EngineDump::EngineDump(const std::wstring& text) {
  for (const std::wstring& line : SplitLines(text)) {
    const size_t equals = line.find(L'=');
    if (equals != std::wstring::npos) values_[line.substr(0, equals)] = line.substr(equals + 1);
  }
}

std::wstring EngineDump::Raw(const std::wstring& name) const {
  auto found = values_.find(name);
  return found == values_.end() ? L"<missing>" : found->second;
}

std::wstring EngineDump::Text(const std::wstring& name) const {
  const std::wstring raw = Raw(name);
  if (raw == L"null") return L"<null>";
  if (raw.size() >= 2 && raw.front() == L'"' && raw.back() == L'"') {
    return raw.substr(1, raw.size() - 2);
  }
  return raw;
}

uint32_t EngineDump::Number(const std::wstring& name) const {
  return static_cast<uint32_t>(wcstoul(Raw(name).c_str(), nullptr, 0));
}

LauncherSandbox::LauncherSandbox(const testing_support::TestFolder& base, const std::wstring& name,
                                 const std::wstring& program)
    : program_(program + L".exe"),
      app_(base / name + L"\\app\\"),
      work_(base / name + L"\\work\\") {
  CreateDirectoryW((base / name).c_str(), nullptr);
  CreateDirectoryW(app_.c_str(), nullptr);
  CreateDirectoryW(work_.c_str(), nullptr);
  EXPECT_TRUE(CopyFileW((ProgramFolder() + program_).c_str(), (app_ + program_).c_str(), FALSE))
      << "no " << program_;
  Install(L"mvxcore.dll", L"mvxcore.dll");
  Install(L"cvd_spti.dll", L"cvd_spti.dll");
}

void LauncherSandbox::Install(const std::wstring& standIn, const std::wstring& as) const {
  const std::wstring from = ProgramFolder() + L"..\\standins\\" + standIn;
  EXPECT_TRUE(CopyFileW(from.c_str(), (app_ + as).c_str(), FALSE)) << "no stand-in " << standIn;
}

void LauncherSandbox::Remove(const std::wstring& name) const {
  EXPECT_TRUE(DeleteFileW((app_ + name).c_str())) << "cannot remove " << name;
}

Launch LauncherSandbox::Start(const std::wstring& arguments) const {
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

RunOutcome LauncherSandbox::Finish(const Launch& launch, const BoxHandler& onBox,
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
    HWND box = FindMessageBox(launch.processId);
    if (box && handled.insert(box).second) {
      outcome.boxes.push_back(ReadMessageBox(box));
      if (onBox) onBox(outcome.boxes.back());
      DismissMessageBox(box);
    }
  }
  EXPECT_TRUE(outcome.finished) << "killed after " << timeoutMs << " ms";
  return outcome;
}

EngineDump LauncherSandbox::Dump() const { return EngineDump(ReadUtf16(app_ + L"engine.dump")); }

std::vector<std::wstring> LauncherSandbox::Events() const {
  return SplitLines(ReadUtf16(app_ + L"events.log"));
}

ScopedEnvironment::ScopedEnvironment(const wchar_t* name, const wchar_t* value) : name_(name) {
  SetEnvironmentVariableW(name, value);
}

ScopedEnvironment::~ScopedEnvironment() { SetEnvironmentVariableW(name_.c_str(), nullptr); }

}  // namespace launcher_e2e
