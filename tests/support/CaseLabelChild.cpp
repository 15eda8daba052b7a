// Started by CaseLabelTest.cpp, one test at a time: failures inside and
// outside case labels, printed by the shared main.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/support/CaseLabel.h"

namespace {

using testing_support::CaseLabel;

void failInHelper() {
  CaseLabel label(std::wstring(L"inner ") + L"\u00e9");
  ADD_FAILURE() << "failing on purpose";
}

TEST(CaseLabelChildTest, FailsInsideNestedLabels) {
  CaseLabel label(42);
  failInHelper();
}

TEST(CaseLabelChildTest, FailsAfterTheLabelWent) {
  { CaseLabel label("gone"); }
  ADD_FAILURE() << "failing on purpose";
}

TEST(CaseLabelChildTest, FailsOnAnotherThread) {
  CaseLabel label("the main thread's");
  std::thread([] { ADD_FAILURE() << "failing on purpose"; }).join();
}

}  // namespace
