// The real programs against missing or incomplete outside libraries, and
// against engines that answer in every allowed way.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/launcher/e2e/LauncherTest.h"
#include "tests/support/Files.h"

namespace launcher_e2e {
namespace {

using testing_support::Exists;
using testing_support::LittleEndianListFile;
using testing_support::WriteBytes;

class LibrariesTest : public LauncherTest {
 protected:
  // A data list naming one existing file twice, in the sandbox's working
  // folder.
  static std::wstring WriteDataList(const LauncherSandbox& sandbox) {
    const std::wstring file = sandbox.workFolder() + L"notes.txt";
    const std::wstring list = sandbox.workFolder() + L"list.txt";
    EXPECT_TRUE(WriteBytes(file, "x"));
    EXPECT_TRUE(WriteBytes(list, LittleEndianListFile(file + L"\n" + file)));
    return list;
  }
  static std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }
};

bool Contains(const std::vector<std::wstring>& events, const std::wstring& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

TEST_F(LibrariesTest, MissingEngineIsReportedAndNothingRuns) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  sandbox.Remove(L"mvxcore.dll");
  const std::wstring list = WriteDataList(sandbox);
  const RunOutcome outcome = sandbox.Run(L"-datacd " + Quoted(list));
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, L"Could not load mvxcore.dll");
  EXPECT_EQ(outcome.boxes[0].caption, L"Corvadel Restorix 2013");
  EXPECT_TRUE(outcome.boxes[0].iconShown);
  EXPECT_TRUE(Exists(list));
  EXPECT_TRUE(sandbox.Dump().empty());
}

TEST_F(LibrariesTest, EngineWithoutFreeZapitResultsIsReportedAndTheListStays) {
  LauncherSandbox sandbox(folder_, L"run", L"kelvaro2013");
  sandbox.Install(L"mvxcore_nofree.dll", L"mvxcore.dll");
  const std::wstring list = WriteDataList(sandbox);
  bool listExistedDuringTheMessage = false;
  std::vector<std::wstring> eventsDuringTheMessage;
  const auto atTheMessage = [&](const MessageBoxContent&) {
    listExistedDuringTheMessage = Exists(list);
    eventsDuringTheMessage = sandbox.Events();
  };
  const RunOutcome outcome = sandbox.Run(L"-datacd " + Quoted(list), atTheMessage);
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, L"Could not load mvxcore.dll");
  EXPECT_EQ(outcome.boxes[0].caption, L"Corvadel Kelvaro 2013");
  EXPECT_TRUE(outcome.boxes[0].iconShown);
  EXPECT_TRUE(listExistedDuringTheMessage);
  EXPECT_TRUE(Contains(eventsDuringTheMessage, L"mvxcore loaded"));
  EXPECT_FALSE(Contains(sandbox.Events(), L"StartZapit"));
  EXPECT_TRUE(Exists(list)) << "the list file was deleted";
}

TEST_F(LibrariesTest, MissingDriveLibraryIsReportedBeforeTheEngineLoadsAndTheRunGoesOn) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  sandbox.Remove(L"cvd_spti.dll");
  std::vector<std::wstring> eventsDuringTheMessage = {L"not called"};
  const RunOutcome outcome = sandbox.Run(
      L"", [&](const MessageBoxContent&) { eventsDuringTheMessage = sandbox.Events(); });
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, L"Could not load cvd_spti.dll");
  // Before the product name is set, the caption is the program's file name.
  EXPECT_EQ(outcome.boxes[0].caption, L"restorix2013");
  EXPECT_TRUE(outcome.boxes[0].iconShown);
  EXPECT_TRUE(eventsDuringTheMessage.empty()) << "the engine was loaded before";
  const std::vector<std::wstring> events = {L"mvxcore loaded", L"StartZapit", L"FreeZapitResults"};
  EXPECT_EQ(sandbox.Events(), events);
}

TEST_F(LibrariesTest, DriveLibraryWithoutInitWmiDrivesIsPassedOverSilently) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  sandbox.Install(L"cvd_spti_noinit.dll", L"cvd_spti.dll");
  const RunOutcome outcome = sandbox.Run(L"");
  EXPECT_EQ(outcome.exitCode, 0u);
  EXPECT_TRUE(outcome.boxes.empty());
  const std::vector<std::wstring> events = {L"cvd_spti loaded", L"mvxcore loaded", L"StartZapit",
                                            L"FreeZapitResults"};
  EXPECT_EQ(sandbox.Events(), events);
}

TEST_F(LibrariesTest, AnEngineInTheWorkingFolderIsNotLoaded) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  sandbox.Remove(L"mvxcore.dll");
  ASSERT_TRUE(CopyFileW((testing_support::ProgramFolder() + L"..\\standins\\mvxcore.dll").c_str(),
                        (sandbox.workFolder() + L"mvxcore.dll").c_str(), FALSE));
  const RunOutcome outcome = sandbox.Run(L"");
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, L"Could not load mvxcore.dll");
  EXPECT_FALSE(Exists(sandbox.workFolder() + L"events.log")) << "the planted engine was loaded";
}

TEST_F(LibrariesTest, EveryEngineAnswerEndsTheSameWay) {
  struct Case {
    const wchar_t* name;
    const wchar_t* results;
    const wchar_t* freed;
  };
  const Case cases[] = {
      {L"success", L"ok", L"block"},
      {L"failure", L"fail", L"block"},
      {L"no results", L"null", L"null"},
  };
  for (const Case& c : cases) {
    LauncherSandbox sandbox(folder_, c.name, L"restorix2013");
    const std::wstring list = WriteDataList(sandbox);
    ScopedEnvironment results(L"MVXCORE_STANDIN_RESULTS", c.results);
    const RunOutcome outcome = sandbox.Run(L"-datacd " + Quoted(list));
    EXPECT_EQ(outcome.exitCode, 0u) << c.name;
    EXPECT_TRUE(outcome.boxes.empty()) << c.name;
    EXPECT_EQ(sandbox.Dump().Raw(L"free"), c.freed) << c.name;
    EXPECT_EQ(sandbox.Dump().Raw(L"after.address"), L"null") << c.name;
  }
}

TEST_F(LibrariesTest, AnEngineThatChangesTheModeDoesNotMisleadTheRelease) {
  for (const wchar_t* mode : {L"0", L"11", L"25"}) {
    LauncherSandbox sandbox(folder_, std::wstring(L"mode ") + mode, L"restorix2013");
    const std::wstring list = WriteDataList(sandbox);
    ScopedEnvironment setMode(L"MVXCORE_STANDIN_SETMODE", mode);
    const RunOutcome outcome = sandbox.Run(L"-datacd " + Quoted(list));
    EXPECT_EQ(outcome.exitCode, 0u) << "mode " << mode;
    EXPECT_EQ(sandbox.Dump().Raw(L"after.address"), L"null") << "mode " << mode;
  }
}

}  // namespace
}  // namespace launcher_e2e
