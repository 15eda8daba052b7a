/*
 * Checks the lookup of localized texts: by key within one localizer, then in its parent, then the
 * caller's default. The later tests use the process-wide localizer, first under several threads
 * and then in a child process that is already exiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "quon/core/localizer/CStringLocalizer.h"
#include "quon/core/localizer/Localize.h"
#include "quon/text/IString.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::wide;

TEST(CStringLocalizerTest, TextsParentsAndDefaults) {
  P<CStringLocalizer> parent = CStringLocalizer::create();
  P<CStringLocalizer> child = CStringLocalizer::create();
  child->setParent(parent.get());
  parent->setText(String("p.only"), String(L"from parent"));
  parent->setText(String("both"), String(L"parent's"));
  child->setText(String("both"), String(L"child's"));
  child->setText(String("quon.Key"), String(L"stored"));
  child->setText(String("nulled"), String(L"gone"));
  // Storing the null string takes the text away again, so this key falls back to the default.
  child->setText(String("nulled"), String());

  struct Case {
    const char* key;
    std::wstring expected;
  } cases[] = {
      {"none", L"default %FILE%"},  // placeholders untouched
      {"QUON.KEY", L"stored"},      // keys ignore case
      {"p.only", L"from parent"},  {"both", L"child's"}, {"nulled", L"default %FILE%"},
  };
  for (const Case& c : cases) {
    testing_support::CaseLabel label(c.key);
    EXPECT_EQ(c.expected, wide(child->localize(String(c.key), String(L"default %FILE%"))));
  }
  // Clears the child's own texts but not its link to the parent, whose text for "both" now shows
  // through.
  child->clear();
  EXPECT_EQ(L"parent's", wide(child->localize(String("both"), String(L"d"))));
  child->setParent(nullptr);
  EXPECT_EQ(L"d", wide(child->localize(String("both"), String(L"d"))));
  // The child has let go of its reference, so only the local pointer is left.
  EXPECT_EQ(1, parent->referenceCount());
}

TEST(CStringLocalizerTest, ProcessWideLocalizerUnderThreads) {
  const P<IStringLocalizer>& localizer = getStringLocalizer();
  EXPECT_EQ(localizer.get(), getStringLocalizer().get());
  std::atomic<int> wrong(0);
  // Thread 0 stores the text and clears it on every third round while the other three look it up.
  // Either the stored text or the default is right at any moment; a torn or foreign text counts as
  // wrong.
  testing_support::runTogether(4, [&](int thread) {
    for (int i = 0; i < 300; ++i) {
      if (thread == 0) {
        localizer->setText(String("test.threads"), String(L"stored"));
        if (i % 3 == 0) localizer->clear();
      } else {
        std::wstring answer = wide(localize(String("TEST.threads"), String(L"default")));
        if (answer != L"stored" && answer != L"default") ++wrong;
      }
    }
  });
  // Round 299 stores without clearing, since 299 % 3 is 2, so the text would otherwise remain for
  // the next check and later tests.
  localizer->clear();
  EXPECT_EQ(0, wrong.load());
  EXPECT_EQ(L"default", wide(localize(String("test.threads"), String(L"default"))));
}

// An exit-time destructor registered before the localizer's first use runs
// after its release: the keyed error it builds gets the default text, and
// the process ends at once with code 0.
TEST(CStringLocalizerTest, KeyedTextsAfterTheLocalizerIsReleased) {
  testing_support::ChildProcess child(L"quon_core_test_child.exe", L"keyed-error-at-exit");
  ASSERT_TRUE(child.started());
  // The limit turns a hang at exit into a failure, and the exit code is read only once the child
  // has ended.
  ASSERT_TRUE(child.waitForExit(10000)) << "the child hung at exit";
  EXPECT_EQ(0u, child.exitCode());
}

}  // namespace
}  // namespace quon
