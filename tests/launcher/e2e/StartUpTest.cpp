// Start-up of the real programs: start values, single instance, "-compact"
// and the registry settings.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/launcher/e2e/LauncherTest.h"
#include "tests/support/Files.h"
#include "tests/support/Registry.h"

namespace launcher_e2e {
namespace {

using testing_support::ScopedRegistryKey;

class StartUpTest : public LauncherTest {};

TEST_F(StartUpTest, EachProductHandsTheEngineItsStartRecord) {
  for (const Product* product : {&restorixProduct(), &kelvaroProduct()}) {
    const std::wstring& name = product->program;
    LauncherSandbox sandbox(folder_, name, name);
    const RunOutcome outcome = sandbox.run(L"");
    EXPECT_EQ(outcome.exitCode, 0u) << name;
    EXPECT_TRUE(outcome.boxes.empty()) << name;
    const std::vector<std::wstring> events = {
        L"cvd_spti loaded",  L"InitWmiDrives SOFTWARE\\" + product->registryKey + L"\\drives",
        L"mvxcore loaded",   L"StartZapit",
        L"FreeZapitResults",
    };
    EXPECT_EQ(sandbox.events(), events) << name;

    const EngineDump dump = sandbox.dump();
    const std::wstring key = L"SOFTWARE\\" + product->registryKey;
    struct Text {
      const wchar_t* field;
      std::wstring value;
    };
    const Text texts[] = {
        {L"productKey", key},
        {L"productDisplayName", product->displayName},
        {L"reportTitle", L"Problem Report " + product->displayName},
        {L"reportURL", product->reportURL},
        {L"reportContentType", L"application/x-www-form-urlencoded"},
        {L"version", L"11.0.5"},
        {L"productCode", L"3710"},
        {L"drive", L"<null>"},
        {L"internalProductId", L"Kelvaro"},
        {L"displayVersion", L"11.0.5.38 (3710)"},
        {L"engineVersion", L"11.0.5"},
        {L"productRegistryPath", L"Software\\" + product->registryKey},
        {L"internalProductId2", L"Kelvaro"},
        {L"registryKey", product->registryKey},
        {L"engineProductName", L"Corvadel Kelvaro 2013"},
    };
    for (const Text& text : texts) {
      EXPECT_EQ(dump.text(text.field), text.value) << name << " " << text.field;
    }
    for (int i = 0; i < 6; ++i) {
      const std::wstring field = L"buildString" + std::to_wstring(i + 1);
      EXPECT_EQ(dump.text(field), product->buildStrings[i]) << name << " " << field;
    }
    struct Number {
      const wchar_t* field;
      uint32_t value;
    };
    const Number numbers[] = {
        {L"recordCode", 25},
        {L"productKeyRoot", 0x80000001u},
        {L"mode", product->mode},
        {L"startStyle", product->style},
        {L"buildField1", product->buildFields[0]},
        {L"buildField2", product->buildFields[1]},
        {L"buildField3", product->buildFields[2]},
        {L"buildFlags", product->buildFlags},
        {L"buildValue", product->buildValue},
    };
    for (const Number& number : numbers) {
      EXPECT_EQ(dump.number(number.field), number.value) << name << " " << number.field;
    }
    for (const wchar_t* reserved :
         {L"reserved12", L"reserved28", L"reserved44", L"reserved64", L"reserved72", L"reserved96",
          L"reserved100", L"reserved104", L"reserved108", L"reserved112"}) {
      EXPECT_EQ(dump.raw(reserved), L"0") << name << " " << reserved;
    }
    EXPECT_EQ(dump.raw(L"largeIcon"), L"32x32") << name;
    EXPECT_EQ(dump.raw(L"smallIcon"), L"16x16") << name;
    EXPECT_EQ(dump.raw(L"sideBlock"), L"null") << name;
    EXPECT_EQ(dump.raw(L"resultsPointerOnEntry"), L"null") << name;
    EXPECT_EQ(dump.raw(L"free"), L"block") << name;
  }
}

// Holds an instance inside the engine until the object goes.
class HeldInstance {
 public:
  explicit HeldInstance(const LauncherSandbox& sandbox)
      : sandbox_(sandbox),
        entered_(CreateEventW(nullptr, TRUE, FALSE, L"TovrinTestHold-entered")),
        release_(CreateEventW(nullptr, TRUE, FALSE, L"TovrinTestHold-release")) {
    ScopedEnvironment wait(L"MVXCORE_STANDIN_WAIT", L"TovrinTestHold");
    launch_ = sandbox_.start(L"");
  }
  ~HeldInstance() {
    SetEvent(release_.get());
    if (launch_.process) {
      EXPECT_EQ(sandbox_.finish(launch_).exitCode, 0u);
    }
  }
  bool insideTheEngine() { return WaitForSingleObject(entered_.get(), 20000) == WAIT_OBJECT_0; }

 private:
  const LauncherSandbox& sandbox_;
  const testing_support::OwnedHandle entered_;
  const testing_support::OwnedHandle release_;
  Launch launch_;
};

TEST_F(StartUpTest, ASecondInstanceOfEitherProgramEndsSilently) {
  LauncherSandbox first(folder_, L"first", L"restorix2013");
  {
    HeldInstance running(first);
    ASSERT_TRUE(running.insideTheEngine());
    for (const Product* product : {&restorixProduct(), &kelvaroProduct()}) {
      LauncherSandbox second(folder_, L"second " + product->program, product->program);
      const RunOutcome outcome = second.run(L"-datacd -emptyproject");
      EXPECT_EQ(outcome.exitCode, 0u) << product->program;
      EXPECT_TRUE(outcome.boxes.empty()) << product->program;
      EXPECT_TRUE(second.events().empty()) << product->program << ": loaded a library";
    }

    // "-compact" with .NET Framework 4 still starts the sibling.
    ScopedRegistryKey dotNet(HKEY_LOCAL_MACHINE, kDotNetClientKey);
    ASSERT_TRUE(dotNet.setDword(L"Install", 1));
    ASSERT_TRUE(dotNet.setString(L"Version", L"4.0.30319"));
    LauncherSandbox compact(folder_, L"compact", L"kelvaro2013");
    compact.install(L"KelvaroCompact.exe", L"KelvaroCompact.exe");
    EXPECT_EQ(compact.run(L"-compact").exitCode, 0u);
    for (int wait = 0; wait < 500 && compact.events().empty(); ++wait) Sleep(20);
    ASSERT_EQ(compact.events().size(), 1u);
    EXPECT_EQ(compact.events()[0].find(L"KelvaroCompact started"), 0u);
  }
  EXPECT_EQ(first.dump().raw(L"free"), L"block") << "the first instance did not finish its run";
}

TEST_F(StartUpTest, CompactStartsTheSiblingOnlyWithDotNet4) {
  struct Case {
    const char* name;
    DWORD install;  // 0: no setup key at all
    const wchar_t* version;
    const wchar_t* arguments;
    bool sibling;
    uint32_t style;  // of the engine run when there is one
  };
  const Case cases[] = {
      {"4.0.30319", 1, L"4.0.30319", L"-compact", true, 0},
      {"a later version", 1, L"4.5.50709", L"-compact x", true, 0},
      {"4.0.30318.9", 1, L"4.0.30318.9", L"-compact", false, 3},
      {"not installed", 2, L"4.0.30319", L"-compact", false, 3},
      {"no setup key", 0, L"", L"-compact", false, 3},
      {"switch in another case", 1, L"4.0.30319", L"-Compact", false, 1},
  };
  for (const Case& c : cases) {
    ScopedRegistryKey dotNet(HKEY_LOCAL_MACHINE, kDotNetClientKey);
    if (c.install) {
      ASSERT_TRUE(dotNet.setDword(L"Install", c.install == 1 ? 1 : 0));
      ASSERT_TRUE(dotNet.setString(L"Version", c.version));
    } else {
      testing_support::deleteRegistryTree(HKEY_LOCAL_MACHINE, kDotNetClientKey);
    }
    LauncherSandbox sandbox(folder_, std::wstring(c.name, c.name + strlen(c.name)),
                            L"restorix2013");
    sandbox.install(L"KelvaroCompact.exe", L"KelvaroCompact.exe");
    const RunOutcome outcome = sandbox.run(c.arguments);
    EXPECT_EQ(outcome.exitCode, 0u) << "case: " << c.name;
    EXPECT_TRUE(outcome.boxes.empty()) << "case: " << c.name;
    if (c.sibling) {
      for (int wait = 0; wait < 500 && sandbox.events().empty(); ++wait) Sleep(20);
      std::wstring work = sandbox.workFolder();
      work.pop_back();
      const std::vector<std::wstring> events = {L"KelvaroCompact started in " + work};
      EXPECT_EQ(sandbox.events(), events) << "case: " << c.name;
      EXPECT_TRUE(sandbox.dump().empty()) << "case: " << c.name << ": the engine ran";
    } else {
      EXPECT_EQ(sandbox.dump().number(L"startStyle"), c.style) << "case: " << c.name;
      EXPECT_EQ(sandbox.dump().number(L"mode"), 16u) << "case: " << c.name;
      for (const std::wstring& event : sandbox.events()) {
        EXPECT_EQ(event.find(L"KelvaroCompact"), std::wstring::npos) << "case: " << c.name;
      }
    }
  }
}

TEST_F(StartUpTest, SettingsComeFromTheCurrentUserThenTheMachine) {
  const std::wstring key = L"SOFTWARE\\" + restorixProduct().registryKey;
  enum class Kind { kNone, kString, kExpand, kDword };
  struct Value {
    Kind kind;
    const wchar_t* text;
  };
  struct Case {
    const char* name;
    Value userVersion, machineVersion, userCode;
    const wchar_t* version;
    const wchar_t* productCode;
  };
  const Case cases[] = {
      {"user first",
       {Kind::kString, L"9.1"},
       {Kind::kString, L"9.2"},
       {Kind::kNone, L""},
       L"9.1",
       L"3710"},
      {"expandable user value is skipped",
       {Kind::kExpand, L"9.1"},
       {Kind::kString, L"9.2"},
       {Kind::kNone, L""},
       L"9.2",
       L"3710"},
      {"number is no string",
       {Kind::kDword, L""},
       {Kind::kNone, L""},
       {Kind::kDword, L""},
       L"11.0.5",
       L"3710"},
      {"empty product code is none",
       {Kind::kNone, L""},
       {Kind::kNone, L""},
       {Kind::kString, L""},
       L"11.0.5",
       L"<null>"},
      {"product code",
       {Kind::kNone, L""},
       {Kind::kString, L"9.3"},
       {Kind::kString, L"4711"},
       L"9.3",
       L"4711"},
  };
  auto store = [](ScopedRegistryKey& at, const wchar_t* name, const Value& value) {
    switch (value.kind) {
      case Kind::kNone:
        break;
      case Kind::kString:
        EXPECT_TRUE(at.setString(name, value.text));
        break;
      case Kind::kExpand:
        EXPECT_TRUE(at.setString(name, value.text, REG_EXPAND_SZ));
        break;
      case Kind::kDword:
        EXPECT_TRUE(at.setDword(name, 5));
        break;
    }
  };
  for (const Case& c : cases) {
    ScopedRegistryKey user(HKEY_CURRENT_USER, key);
    ScopedRegistryKey machine(HKEY_LOCAL_MACHINE, key);
    store(user, L"Version", c.userVersion);
    store(machine, L"Version", c.machineVersion);
    store(user, L"ProductCode", c.userCode);
    LauncherSandbox sandbox(folder_, std::wstring(c.name, c.name + strlen(c.name)),
                            L"restorix2013");
    EXPECT_EQ(sandbox.run(L"").exitCode, 0u) << "case: " << c.name;
    EXPECT_EQ(sandbox.dump().text(L"version"), c.version) << "case: " << c.name;
    EXPECT_EQ(sandbox.dump().text(L"productCode"), c.productCode) << "case: " << c.name;
  }
}

}  // namespace
}  // namespace launcher_e2e
