// The command-line switches and list files of the real programs, as the
// engine receives them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launcher/e2e/LauncherTest.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"

namespace launcher_e2e {
namespace {

using testing_support::exists;
using testing_support::littleEndianListFile;
using testing_support::nullForInvalid;
using testing_support::OwnedHandle;
using testing_support::utf16Bytes;
using testing_support::writeBytes;

class SwitchesTest : public LauncherTest {};

TEST_F(SwitchesTest, ModeStyleAndDrive) {
  struct Case {
    const wchar_t* name;
    const Product& product;
    const wchar_t* arguments;
    uint32_t mode;
    uint32_t style;
    const wchar_t* drive;
  };
  const Case cases[] = {
      {L"rip", restorixProduct(), L"-autoplay -selectdrive E: -rip", 17, 1, L"E:"},
      {L"copy", kelvaroProduct(), L"-AUTOPLAY unknown -Copy", 3, 1, L"<null>"},
      {L"selectdrive last", restorixProduct(), L"-autoplay -selectdrive", 16, 1, L"<null>"},
      {L"authoring restorix", restorixProduct(), L"-authoring x", 16, 1, L"<null>"},
      {L"authoring kelvaro", kelvaroProduct(), L"-authoring x", 26, 1, L"<null>"},
      {L"unknown switch", restorixProduct(), L"-burn x", 16, 1, L"<null>"},
      {L"single token", kelvaroProduct(), L"-datacd", 1, 0, L"<null>"},
      {L"quoted empty token", kelvaroProduct(), L"-datacd \"\"", 1, 0, L"<null>"},
      {L"compact without dotnet restorix", restorixProduct(), L"-compact", 16, 3, L"<null>"},
      {L"compact without dotnet kelvaro", kelvaroProduct(), L"-compact", 1, 3, L"<null>"},
      {L"empty data project", restorixProduct(), L"-datacd -emptyproject", 1, 1, L"<null>"},
  };
  for (const Case& c : cases) {
    LauncherSandbox sandbox(folder_, c.name, c.product.program);
    const RunOutcome outcome = sandbox.run(c.arguments);
    EXPECT_EQ(outcome.exitCode, 0u) << c.name;
    EXPECT_TRUE(outcome.boxes.empty()) << c.name;
    const EngineDump dump = sandbox.dump();
    EXPECT_EQ(dump.number(L"mode"), c.mode) << c.name;
    EXPECT_EQ(dump.number(L"startStyle"), c.style) << c.name;
    EXPECT_EQ(dump.text(L"drive"), c.drive) << c.name;
    EXPECT_EQ(dump.raw(L"sideBlock"), L"null") << c.name;
  }
}

TEST_F(SwitchesTest, OpenProjectWithBlanksInItsPath) {
  LauncherSandbox sandbox(folder_, L"open", L"restorix2013");
  ASSERT_EQ(sandbox.run(L"-open \"C:\\my projects\\disc  1.proj\"").exitCode, 0u);
  const EngineDump dump = sandbox.dump();
  EXPECT_EQ(dump.number(L"mode"), 11u);
  EXPECT_EQ(dump.number(L"startStyle"), 1u);
  EXPECT_EQ(dump.raw(L"sideBlock"), L"set");
  EXPECT_EQ(dump.raw(L"open.reserved"), L"0");
  EXPECT_EQ(dump.text(L"open.path"), L"C:\\my projects\\disc  1.proj");
  EXPECT_EQ(dump.raw(L"after.address"), L"null") << "the copy was freed, the field not cleared";
}

TEST_F(SwitchesTest, AudioListForms) {
  struct Case {
    const wchar_t* name;
    std::string bytes;
    std::vector<std::wstring> items;
  };
  const Case cases[] = {
      {L"FF FE",
       utf16Bytes(L"\xFEFF"
                  L"C:\\a.wav\nZ:\\missing.wav"),
       {L"C:\\a.wav", L"Z:\\missing.wav"}},
      {L"FE FF",
       utf16Bytes(L"\xFEFF"
                  L"C:\\a.wav\nC:\\b.wav",
                  true),
       {L"C:\\a.wav", L"C:\\b.wav"}},
      {L"no mark", utf16Bytes(L"C:\\a.wav\nC:\\b.wav"), {L":\\a.wav", L"C:\\b.wav"}},
      {L"CR LF and blank lines",
       utf16Bytes(L"\xFEFF\r\n C:\\a.wav \r\n\r\n  \r\nC:\\b.wav\r\n"),
       {L"C:\\a.wav", L"C:\\b.wav"}},
      {L"empty file", "", {}},
  };
  for (const Case& c : cases) {
    LauncherSandbox sandbox(folder_, c.name, L"kelvaro2013");
    const std::wstring list = sandbox.workFolder() + L"audio list.txt";
    ASSERT_TRUE(writeBytes(list, c.bytes)) << c.name;
    ASSERT_EQ(sandbox.run(L"-audiocd \"" + list + L"\"").exitCode, 0u) << c.name;
    const EngineDump dump = sandbox.dump();
    EXPECT_EQ(dump.number(L"mode"), 0u) << c.name;
    EXPECT_EQ(dump.number(L"startStyle"), 1u) << c.name;
    EXPECT_EQ(dump.raw(L"audio.reserved"), L"0") << c.name;
    std::vector<std::wstring> items;
    for (uint32_t i = 0; i < dump.number(L"audio.count"); ++i) {
      items.push_back(dump.text(L"audio.item" + std::to_wstring(i)));
    }
    EXPECT_EQ(items, c.items) << c.name;
    EXPECT_EQ(dump.raw(L"after.address"), L"null") << c.name;
    EXPECT_FALSE(exists(list)) << c.name << ": the list file stayed";
  }
}

TEST_F(SwitchesTest, DataListOfFilesFoldersAndMissingPaths) {
  LauncherSandbox sandbox(folder_, L"data", L"restorix2013");
  const std::wstring sources = sandbox.workFolder() + L"my files\\";
  ASSERT_TRUE(CreateDirectoryW(sources.c_str(), nullptr));
  ASSERT_TRUE(writeBytes(sources + L"notes.txt", "x"));
  ASSERT_TRUE(CreateDirectoryW((sources + L"photos").c_str(), nullptr));
  const std::wstring list = sources + L"list.txt";
  ASSERT_TRUE(
      writeBytes(list, littleEndianListFile(sources + L"notes.txt\n" + sources + L"missing.txt\n" +
                                            sources + L"photos\n" + sources + L"photos\\")));
  ASSERT_EQ(sandbox.run(L"-DATACD \"" + list + L"\"").exitCode, 0u);

  const EngineDump dump = sandbox.dump();
  EXPECT_EQ(dump.number(L"mode"), 1u);
  EXPECT_EQ(dump.number(L"startStyle"), 2u);
  EXPECT_EQ(dump.raw(L"data.reserved0"), L"0");
  EXPECT_EQ(dump.raw(L"data.reserved4"), L"0");
  struct Entry {
    const wchar_t* kind;
    std::wstring source;
  };
  const Entry entries[] = {
      {L"0", sources + L"notes.txt"},
      {L"3", sources + L"photos\\*.*"},
      {L"3", sources + L"photos\\\\*.*"},
  };
  ASSERT_EQ(dump.number(L"data.count"), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::wstring entry = L"data.entry" + std::to_wstring(i);
    EXPECT_EQ(dump.raw(entry + L".kind"), entries[i].kind) << entry;
    EXPECT_EQ(dump.text(entry + L".source"), entries[i].source) << entry;
    EXPECT_EQ(dump.text(entry + L".target"), L"\\") << entry;
  }
  EXPECT_EQ(dump.raw(L"after.address"), L"null");
  EXPECT_FALSE(exists(list)) << "the list file stayed";
}

TEST_F(SwitchesTest, EmptyAndUnreadableDataLists) {
  LauncherSandbox empty(folder_, L"empty", L"restorix2013");
  const std::wstring emptyList = empty.workFolder() + L"list.txt";
  ASSERT_TRUE(writeBytes(emptyList, ""));
  ASSERT_EQ(empty.run(L"-datacd \"" + emptyList + L"\"").exitCode, 0u);
  EXPECT_EQ(empty.dump().number(L"startStyle"), 2u);
  EXPECT_EQ(empty.dump().raw(L"sideBlock"), L"set");
  EXPECT_EQ(empty.dump().number(L"data.count"), 0u);
  EXPECT_FALSE(exists(emptyList));

  LauncherSandbox held(folder_, L"held", L"restorix2013");
  const std::wstring heldList = held.workFolder() + L"list.txt";
  ASSERT_TRUE(writeBytes(heldList, littleEndianListFile(L"C:\\a")));
  OwnedHandle holder(nullForInvalid(CreateFileW(heldList.c_str(), GENERIC_READ,
                                                FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                                OPEN_EXISTING, 0, nullptr)));
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(held.run(L"-datacd \"" + heldList + L"\"").exitCode, 0u);
  holder.reset();
  EXPECT_EQ(held.dump().number(L"mode"), 16u);
  EXPECT_EQ(held.dump().number(L"startStyle"), 1u);
  EXPECT_EQ(held.dump().raw(L"sideBlock"), L"null");
  EXPECT_TRUE(exists(heldList)) << "a list file that was not read was deleted";
}

TEST_F(SwitchesTest, EmptyProjectDeletesNoFileOfThatName) {
  for (const wchar_t* arguments : {L"-datacd -emptyproject", L"-audiocd -EMPTYPROJECT"}) {
    LauncherSandbox sandbox(folder_, arguments[1] == L'd' ? L"data" : L"audio", L"restorix2013");
    const std::wstring bystander = sandbox.workFolder() + L"-emptyproject";
    ASSERT_TRUE(writeBytes(bystander, "a file of the user's"));
    ASSERT_EQ(sandbox.run(arguments).exitCode, 0u) << arguments;
    EXPECT_TRUE(exists(bystander)) << arguments;
    EXPECT_EQ(sandbox.dump().number(L"startStyle"), 1u) << arguments;
  }
}

}  // namespace
}  // namespace launcher_e2e
