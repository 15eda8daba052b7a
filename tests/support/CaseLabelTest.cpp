#include "tests/support/CaseLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Processes.h"
#include "tests/support/TestFolder.h"

namespace {

using testing_support::CaseLabel;
using testing_support::ChildRun;
using testing_support::runChild;
using testing_support::TestFolder;

// Each case runs one test of case_label_child.exe, which fails once.
TEST(CaseLabelTest, NamesTheCasesAroundAFailureOfItsOwnThread) {
  const char* const kFailure = "failing on purpose";
  const struct {
    const wchar_t* test;
    // The lines printed after the failure, innermost label first.
    std::vector<std::string> labels;
  } cases[] = {
      {L"FailsInsideNestedLabels", {"  in case: inner \xC3\xA9", "  in case: 42"}},
      {L"FailsAfterTheLabelWent", {}},
      {L"FailsOnAnotherThread", {}},
  };
  for (const auto& c : cases) {
    CaseLabel label(c.test);
    TestFolder folder;
    const ChildRun run = runChild(L"case_label_child.exe",
                                  std::wstring(L"--gtest_filter=CaseLabelChildTest.") + c.test,
                                  folder.path(), 60000);
    ASSERT_TRUE(run.ended);
    EXPECT_NE(run.exitCode, 0u);
    size_t at = run.output.find(kFailure);
    ASSERT_NE(at, std::string::npos) << run.output;
    for (const std::string& line : c.labels) {
      at = run.output.find(line + "\r\n", at);
      ASSERT_NE(at, std::string::npos) << line << " in order after the failure in:\n" << run.output;
    }
    size_t printed = 0;
    for (size_t i = run.output.find("in case:"); i != std::string::npos;
         i = run.output.find("in case:", i + 1)) {
      ++printed;
    }
    EXPECT_EQ(printed, c.labels.size()) << run.output;
  }
}

}  // namespace
