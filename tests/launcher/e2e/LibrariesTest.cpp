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

using testing_support::exists;
using testing_support::littleEndianListFile;
using testing_support::writeBytes;

class LibrariesTest : public LauncherTest {
 protected:
  // A data list naming one existing file twice, in the sandbox's working
  // folder.
  static std::wstring writeDataList(const LauncherSandbox& sandbox) {
    const std::wstring file = sandbox.workFolder() + L"notes.txt";
    const std::wstring list = sandbox.workFolder() + L"list.txt";
    EXPECT_TRUE(writeBytes(file, "x"));
    EXPECT_TRUE(writeBytes(list, littleEndianListFile(file + L"\n" + file)));
    return list;
  }
  static std::wstring quoted(const std::wstring& path) { return L"\"" + path + L"\""; }
};

bool contains(const std::vector<std::wstring>& events, const std::wstring& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

TEST_F(LibrariesTest, MissingEngineIsReportedAndNothingRuns) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  sandbox.remove(L"mvxcore.dll");
  const std::wstring list = writeDataList(sandbox);
  const RunOutcome outcome = sandbox.run(L"-datacd " + quoted(list));
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, L"Could not load mvxcore.dll");
  EXPECT_EQ(outcome.boxes[0].caption, L"Corvadel Restorix 2013");
  EXPECT_TRUE(outcome.boxes[0].iconShown);
  EXPECT_TRUE(exists(list));
  EXPECT_TRUE(sandbox.dump().empty());
}

TEST_F(LibrariesTest, EngineWithoutFreeZapitResultsIsReportedAndTheListStays) {
  LauncherSandbox sandbox(folder_, L"run", L"kelvaro2013");
  sandbox.install(L"mvxcore_nofree.dll", L"mvxcore.dll");
  const std::wstring list = writeDataList(sandbox);
  bool listExistedDuringTheMessage = false;
  std::vector<std::wstring> eventsDuringTheMessage;
  const auto atTheMessage = [&](const MessageBoxContent&) {
    listExistedDuringTheMessage = exists(list);
    eventsDuringTheMessage = sandbox.events();
  };
  const RunOutcome outcome = sandbox.run(L"-datacd " + quoted(list), atTheMessage);
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, L"Could not load mvxcore.dll");
  EXPECT_EQ(outcome.boxes[0].caption, L"Corvadel Kelvaro 2013");
  EXPECT_TRUE(outcome.boxes[0].iconShown);
  EXPECT_TRUE(listExistedDuringTheMessage);
  EXPECT_TRUE(contains(eventsDuringTheMessage, L"mvxcore loaded"));
  EXPECT_FALSE(contains(sandbox.events(), L"StartZapit"));
  EXPECT_TRUE(exists(list)) << "the list file was deleted";
}

TEST_F(LibrariesTest, MissingDriveLibraryIsReportedBeforeTheEngineLoadsAndTheRunGoesOn) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  sandbox.remove(L"cvd_spti.dll");
  std::vector<std::wstring> eventsDuringTheMessage = {L"not called"};
  const RunOutcome outcome = sandbox.run(
      L"", [&](const MessageBoxContent&) { eventsDuringTheMessage = sandbox.events(); });
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, L"Could not load cvd_spti.dll");
  // Before the product name is set, the caption is the program's file name.
  EXPECT_EQ(outcome.boxes[0].caption, L"restorix2013");
  EXPECT_TRUE(outcome.boxes[0].iconShown);
  EXPECT_TRUE(eventsDuringTheMessage.empty()) << "the engine was loaded before";
  const std::vector<std::wstring> events = {L"mvxcore loaded", L"StartZapit", L"FreeZapitResults"};
  EXPECT_EQ(sandbox.events(), events);
}

TEST_F(LibrariesTest, DriveLibraryWithoutInitWmiDrivesIsPassedOverSilently) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  sandbox.install(L"cvd_spti_noinit.dll", L"cvd_spti.dll");
  const RunOutcome outcome = sandbox.run(L"");
  EXPECT_EQ(outcome.exitCode, 0u);
  EXPECT_TRUE(outcome.boxes.empty());
  const std::vector<std::wstring> events = {L"cvd_spti loaded", L"mvxcore loaded", L"StartZapit",
                                            L"FreeZapitResults"};
  EXPECT_EQ(sandbox.events(), events);
}

TEST_F(LibrariesTest, AnEngineInTheWorkingFolderIsNotLoaded) {
  LauncherSandbox sandbox(folder_, L"run", L"restorix2013");
  sandbox.remove(L"mvxcore.dll");
  ASSERT_TRUE(CopyFileW((testing_support::programFolder() + L"..\\standins\\mvxcore.dll").c_str(),
                        (sandbox.workFolder() + L"mvxcore.dll").c_str(), FALSE));
  const RunOutcome outcome = sandbox.run(L"");
  EXPECT_EQ(outcome.exitCode, 0u);
  ASSERT_EQ(outcome.boxes.size(), 1u);
  EXPECT_EQ(outcome.boxes[0].text, L"Could not load mvxcore.dll");
  EXPECT_FALSE(exists(sandbox.workFolder() + L"events.log")) << "the planted engine was loaded";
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
    const std::wstring list = writeDataList(sandbox);
    ScopedEnvironment results(L"MVXCORE_STANDIN_RESULTS", c.results);
    const RunOutcome outcome = sandbox.run(L"-datacd " + quoted(list));
    EXPECT_EQ(outcome.exitCode, 0u) << c.name;
    EXPECT_TRUE(outcome.boxes.empty()) << c.name;
    EXPECT_EQ(sandbox.dump().raw(L"free"), c.freed) << c.name;
    EXPECT_EQ(sandbox.dump().raw(L"after.address"), L"null") << c.name;
  }
}

TEST_F(LibrariesTest, AnEngineThatChangesTheModeDoesNotMisleadTheRelease) {
  for (const wchar_t* mode : {L"0", L"11", L"25"}) {
    LauncherSandbox sandbox(folder_, std::wstring(L"mode ") + mode, L"restorix2013");
    const std::wstring list = writeDataList(sandbox);
    ScopedEnvironment setMode(L"MVXCORE_STANDIN_SETMODE", mode);
    const RunOutcome outcome = sandbox.run(L"-datacd " + quoted(list));
    EXPECT_EQ(outcome.exitCode, 0u) << "mode " << mode;
    EXPECT_EQ(sandbox.dump().raw(L"after.address"), L"null") << "mode " << mode;
  }
}

}  // namespace
}  // namespace launcher_e2e
