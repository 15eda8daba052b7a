#include "launcher/EngineParams.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launcher/TestApp.h"
#include "tests/support/Files.h"
#include "tests/support/Owners.h"
#include "tests/support/Registry.h"
#include "tests/support/TestFolder.h"

namespace {

using launcher_test::dataDiscSettings;
using launcher_test::restoreSettings;
using launcher_test::TestApp;
using testing_support::exists;
using testing_support::littleEndianListFile;
using testing_support::makeSparseFile;
using testing_support::nullForInvalid;
using testing_support::OwnedHandle;
using testing_support::ScopedCurrentDirectory;
using testing_support::ScopedRegistryKey;
using testing_support::TestFolder;
using testing_support::writeBytes;

std::wstring text(const wchar_t* text) { return text ? text : L"<null>"; }

// Writes a list file of |lines| (FF FE, CR LF) and answers its quoted path.
std::wstring writeList(const std::wstring& path, const std::wstring& lines) {
  EXPECT_TRUE(writeBytes(path, littleEndianListFile(lines)));
  return L"\"" + path + L"\"";
}

TEST(BuildEngineParamsTest, ModeAndStartStyleOfEachSwitch) {
  // Authoring is enabled by a flag of build field 3 that this build lacks.
  ProductSettings noAuthoring = dataDiscSettings();
  noAuthoring.authoringFlag = 0x2;
  ProductSettings audioStart = restoreSettings();
  audioStart.startModeName = "ZAPIT_AUDIOCD";
  ProductSettings lowerCaseRestore = restoreSettings();
  lowerCaseRestore.startModeName = "zapit_restorebackup";

  struct Case {
    const char* name;
    const ProductSettings& settings;
    const wchar_t* commandLine;
    uint32_t mode;
    uint32_t style;
    const wchar_t* drive;
  };
  const Case cases[] = {
      {"restore start values", restoreSettings(), L"", 16, 1, nullptr},
      {"data-disc start values", dataDiscSettings(), L"", 1, 0, nullptr},
      {"start mode name ignores case", lowerCaseRestore, L"", 16, 1, nullptr},
      {"audio start mode name", audioStart, L"", 0, 0, nullptr},
      {"single token", restoreSettings(), L"-datacd", 16, 1, nullptr},
      {"quoted empty second token", dataDiscSettings(), L"-datacd \"\"", 1, 0, nullptr},
      {"unknown switch", dataDiscSettings(), L"-burn x", 1, 0, nullptr},
      {"authoring without the build flag", restoreSettings(), L"-authoring x", 16, 1, nullptr},
      {"authoring with the build flag", dataDiscSettings(), L"-authoring x", 26, 1, nullptr},
      {"authoring with another flag", noAuthoring, L"-authoring x", 1, 0, nullptr},
      {"rip from a drive", dataDiscSettings(), L"-autoplay -selectdrive E: -rip", 17, 1, L"E:"},
      {"copy past an unknown token", dataDiscSettings(), L"-autoplay foo -copy", 3, 1, nullptr},
      {"switches ignore case", dataDiscSettings(), L"-AutoPlay -SELECTDRIVE F: -Copy", 3, 1, L"F:"},
      {"drive of a quoted name", dataDiscSettings(), L"-autoplay -selectdrive \"G: x\"", 1, 0,
       L"G: x"},
      {"-selectdrive as the last token", dataDiscSettings(), L"-autoplay -rip -selectdrive", 17, 1,
       nullptr},
      {"autoplay alone changes nothing", dataDiscSettings(), L"-autoplay x", 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    TestApp app(c.settings, c.commandLine);
    app.BuildEngineParams();
    const EngineParams& params = app.GetEngineParams();
    EXPECT_EQ(params.mode, c.mode) << "case: " << c.name;
    EXPECT_EQ(params.startStyle, c.style) << "case: " << c.name;
    EXPECT_EQ(params.sideBlock, nullptr) << "case: " << c.name;
    EXPECT_EQ(text(params.drive), text(c.drive)) << "case: " << c.name;
  }
}

// The walk of "-autoplay" reaches the switches at the end of the longest
// line Windows allows.
TEST(BuildEngineParamsTest, AutoplayWalksEveryTokenOfTheLongestLine) {
  const std::wstring end = L" -selectdrive E: -copy";
  std::wstring line = L"-autoplay -rip";
  while (line.size() + 2 + end.size() <= 32767) line += L" x";
  line += end;
  TestApp app(dataDiscSettings(), line.c_str());
  app.BuildEngineParams();
  const EngineParams& params = app.GetEngineParams();
  EXPECT_EQ(params.mode, 3u);
  EXPECT_EQ(params.startStyle, 1u);
  EXPECT_EQ(text(params.drive), L"E:");
}

TEST(BuildEngineParamsTest, FieldsFromTheSettings) {
  // An empty product code is passed as no text at all.
  ScopedRegistryKey key(HKEY_CURRENT_USER, L"SOFTWARE\\QuonTests\\Data Product");
  ASSERT_TRUE(key.setString(L"ProductCode", L""));
  ASSERT_TRUE(key.setString(L"Version", L"12.1"));
  TestApp app(dataDiscSettings(), L"");
  app.ReadSettings();
  app.BuildEngineParams();
  const EngineParams& params = app.GetEngineParams();

  EXPECT_EQ(params.recordCode, 25u);
  EXPECT_EQ(text(params.productKey), L"SOFTWARE\\QuonTests\\Data Product");
  EXPECT_EQ(params.productKeyRoot, HKEY_CURRENT_USER);
  EXPECT_EQ(text(params.productDisplayName), L"Data Product");
  EXPECT_EQ(text(params.reportTitle), L"Problem Report Data Product");
  EXPECT_EQ(text(params.reportURL), L"http://report.test/report/index2.py/sendreport");
  EXPECT_EQ(text(params.reportContentType), L"application/x-www-form-urlencoded");
  EXPECT_EQ(text(params.version), L"12.1");
  EXPECT_EQ(params.productCode, nullptr);
  EXPECT_EQ(params.drive, nullptr);
  EXPECT_EQ(params.buildFields[0], 11u);
  EXPECT_EQ(params.buildFields[1], 22u);
  EXPECT_EQ(params.buildFields[2], 0x5u);
  EXPECT_EQ(params.buildFlags, 0x80u);
  EXPECT_EQ(params.buildValue, 99u);
  EXPECT_EQ(text(params.internalProductId), L"Kelvaro");
  EXPECT_EQ(text(params.internalProductId2), L"Kelvaro");
  EXPECT_EQ(text(params.displayVersion), L"11.0.5.38 (3710)");
  EXPECT_EQ(text(params.engineVersion), L"11.0.5");
  EXPECT_EQ(text(params.productRegistryPath), L"Software\\QuonTests\\Data Product");
  const wchar_t* const buildStrings[] = {L"k1", L"k2", L"k3", L"k4", L"k5", L"k6"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(text(params.buildStrings[i]), buildStrings[i]) << "build string " << i + 1;
  }
  EXPECT_EQ(text(params.registryKey), L"QuonTests\\Data Product");
  EXPECT_EQ(text(params.engineProductName), L"Corvadel Kelvaro 2013");
  EXPECT_EQ(params.reserved12 | params.reserved28 | params.reserved44 | params.reserved64 |
                params.reserved72,
            0u);
  for (uint32_t reserved : params.reserved96) EXPECT_EQ(reserved, 0u);
}

TEST(BuildEngineParamsTest, OpenProject) {
  TestApp app(restoreSettings(), L"-open \"C:\\my projects\\disc 1.proj\"");
  app.BuildEngineParams();
  const EngineParams& params = app.GetEngineParams();
  EXPECT_EQ(params.mode, 11u);
  EXPECT_EQ(params.startStyle, 1u);
  ASSERT_EQ(params.sideBlock, &app.GetOpenBlock());
  EXPECT_EQ(app.GetOpenBlock().reserved, 0u);
  EXPECT_EQ(text(app.GetOpenBlock().projectPath), L"C:\\my projects\\disc 1.proj");
}

TEST(BuildEngineParamsTest, AudioListIsPassedOnUncheckedAndDeleted) {
  TestFolder folder;
  const std::wstring list = folder / L"audio list.txt";
  TestApp app(dataDiscSettings(),
              (L"-audiocd " + writeList(list, L"C:\\music\\a.wav\n\nZ:\\missing.wav")).c_str());
  app.BuildEngineParams();
  const EngineParams& params = app.GetEngineParams();
  EXPECT_EQ(params.mode, 0u);
  EXPECT_EQ(params.startStyle, 1u);
  ASSERT_EQ(params.sideBlock, &app.GetAudioBlock());
  const EngineAudioBlock& block = app.GetAudioBlock();
  EXPECT_EQ(block.reserved, 0u);
  ASSERT_EQ(block.itemCount, 2u);
  EXPECT_EQ(text(block.items[0]), L"C:\\music\\a.wav");
  EXPECT_EQ(text(block.items[1]), L"Z:\\missing.wav");
  EXPECT_FALSE(exists(list)) << "the list file stayed";
}

TEST(BuildEngineParamsTest, DataListBecomesFileAndFolderEntries) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"a file.txt", "x"));
  ASSERT_TRUE(CreateDirectoryW((folder / L"photos").c_str(), nullptr));
  const std::wstring list = folder / L"list.txt";
  const std::wstring lines = (folder / L"a file.txt") + L"\n" + (folder / L"missing.txt") + L"\n" +
                             (folder / L"photos") + L"\n" + (folder / L"photos\\");
  TestApp app(restoreSettings(), (L"-DataCD " + writeList(list, lines)).c_str());
  app.BuildEngineParams();
  const EngineParams& params = app.GetEngineParams();
  EXPECT_EQ(params.mode, 1u);
  EXPECT_EQ(params.startStyle, 2u);
  ASSERT_EQ(params.sideBlock, &app.GetDataBlock());
  const EngineDataBlock& block = app.GetDataBlock();
  EXPECT_EQ(block.reserved0 | block.reserved4, 0u);

  struct Entry {
    uint32_t kind;
    std::wstring source;
  };
  const std::vector<Entry> expected = {
      {0, folder / L"a file.txt"},
      {3, folder / L"photos\\*.*"},
      {3, folder / L"photos\\\\*.*"},  // a trailing backslash stays
  };
  ASSERT_EQ(block.entryCount, expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(block.entries[i].kind, expected[i].kind) << "entry " << i;
    EXPECT_EQ(text(block.entries[i].sourcePath), expected[i].source) << "entry " << i;
    EXPECT_EQ(text(block.entries[i].targetFolder), L"\\") << "entry " << i;
  }
  EXPECT_FALSE(exists(list)) << "the list file stayed";
}

TEST(BuildEngineParamsTest, EmptyDataListGivesAnEmptyBlockAndIsDeleted) {
  TestFolder folder;
  const std::wstring list = folder / L"list.txt";
  ASSERT_TRUE(writeBytes(list, ""));
  TestApp app(restoreSettings(), (L"-datacd " + list).c_str());
  app.BuildEngineParams();
  EXPECT_EQ(app.GetEngineParams().startStyle, 2u);
  EXPECT_EQ(app.GetEngineParams().sideBlock, &app.GetDataBlock());
  EXPECT_EQ(app.GetDataBlock().entryCount, 0u);
  EXPECT_FALSE(exists(list));
}

TEST(BuildEngineParamsTest, ListFilesThatCannotBeReadChangeNothing) {
  TestFolder folder;
  const std::wstring held = folder / L"held.txt";
  writeList(held, L"C:\\a");
  const std::wstring huge = folder / L"huge.txt";
  ASSERT_TRUE(makeSparseFile(huge, 0x140000000LL));
  const std::wstring other = folder / L"other.txt";
  writeList(other, L"C:\\a");

  struct Case {
    const char* name;
    std::wstring commandLine;
    std::wstring listFile;
  };
  const Case cases[] = {
      {"missing", L"-datacd " + (folder / L"missing.txt"), L""},
      {"held open elsewhere", L"-datacd " + held, held},
      {"too large to hold", L"-audiocd " + huge, huge},
      {"another switch", L"-burn " + other, other},
  };
  const OwnedHandle holder(
      nullForInvalid(CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, 0, nullptr)));
  ASSERT_NE(holder, nullptr);
  for (const Case& c : cases) {
    TestApp app(restoreSettings(), c.commandLine.c_str());
    app.BuildEngineParams();
    EXPECT_EQ(app.GetEngineParams().mode, 16u) << "case: " << c.name;
    EXPECT_EQ(app.GetEngineParams().startStyle, 1u) << "case: " << c.name;
    EXPECT_EQ(app.GetEngineParams().sideBlock, nullptr) << "case: " << c.name;
    if (!c.listFile.empty()) {
      EXPECT_TRUE(exists(c.listFile)) << "deleted: " << c.name;
    }
  }
}

TEST(BuildEngineParamsTest, EmptyProjectDeletesNothing) {
  TestFolder folder;
  ScopedCurrentDirectory inside(folder.path());
  ASSERT_TRUE(inside.entered());
  ASSERT_TRUE(writeBytes(folder / L"-emptyproject", "keep me"));

  TestApp data(restoreSettings(), L"-datacd -EmptyProject");
  data.BuildEngineParams();
  EXPECT_EQ(data.GetEngineParams().mode, 1u);
  EXPECT_EQ(data.GetEngineParams().startStyle, 1u);
  EXPECT_EQ(data.GetEngineParams().sideBlock, nullptr);
  EXPECT_TRUE(exists(folder / L"-emptyproject")) << "-datacd deleted it";

  TestApp audio(restoreSettings(), L"-audiocd -emptyproject");
  audio.BuildEngineParams();
  EXPECT_EQ(audio.GetEngineParams().mode, 0u);
  EXPECT_EQ(audio.GetEngineParams().startStyle, 1u);
  EXPECT_EQ(audio.GetEngineParams().sideBlock, &audio.GetAudioBlock());
  EXPECT_EQ(audio.GetAudioBlock().itemCount, 0u);
  EXPECT_TRUE(exists(folder / L"-emptyproject")) << "-audiocd deleted it";
}

TEST(FreeEngineParamListsTest, FreesWhatWasBuiltWhateverTheEngineLeft) {
  TestFolder folder;
  ASSERT_TRUE(writeBytes(folder / L"a.txt", "x"));
  const std::wstring entries = (folder / L"a.txt") + L"\n" + (folder / L"a.txt");
  struct Case {
    const char* name;
    std::wstring commandLine;
    uint32_t modeLeftByEngine;
  };
  const Case cases[] = {
      // As the audio layout the data block's count would be freed as an
      // address.
      {"data block, mode changed to audio", L"-datacd " + writeList(folder / L"1.txt", entries), 0},
      {"data block, mode changed to open", L"-datacd " + writeList(folder / L"2.txt", entries), 11},
      {"audio block, mode changed to data", L"-audiocd " + writeList(folder / L"3.txt", entries),
       1},
      {"open block, mode changed to audio", L"-open x.proj", 0},
      {"open block, unchanged", L"-open x.proj", 11},
  };
  for (const Case& c : cases) {
    TestApp app(restoreSettings(), c.commandLine.c_str());
    app.BuildEngineParams();
    ASSERT_NE(app.GetEngineParams().sideBlock, nullptr) << "case: " << c.name;
    app.MutableEngineParams().mode = c.modeLeftByEngine;
    app.FreeEngineParamLists();
    EXPECT_EQ(app.GetOpenBlock().projectPath, nullptr) << "case: " << c.name;
    EXPECT_EQ(app.GetAudioBlock().items, nullptr) << "case: " << c.name;
    EXPECT_EQ(app.GetDataBlock().entries, nullptr) << "case: " << c.name;
  }
}

}  // namespace
