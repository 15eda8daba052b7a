#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/Singleton.h"
#include "tests/quon/core/TestChild.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Processes.h"
#include "tests/support/TestFolder.h"

namespace {

using quon::CObject;
using quon::getSingleton;
using quon::P;

// Each test has services of its own (one maker each), since a service made
// once stays for the life of the process.

std::atomic<int> racingMakes(0);
P<CObject> makeRacing() {
  ++racingMakes;
  Sleep(30);  // widens the window in which others arrive
  return P<CObject>::adopt(new CObject);
}
const P<CObject>& getRacing() { return getSingleton<CObject, &makeRacing>(); }

TEST(SingletonTest, ThreadsRacingOnFirstUseShareOneObject) {
  std::vector<CObject*> seen(8);
  testing_support::runTogether(8, [&](int i) { seen[i] = getRacing().get(); });
  EXPECT_EQ(racingMakes, 1);
  ASSERT_NE(seen[0], nullptr);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(seen[i], seen[0]) << "thread " << i;
  EXPECT_EQ(seen[0]->referenceCount(), 1) << "the holder keeps exactly one reference";
}

std::vector<std::string> nestedOrder;
P<CObject> makeInner() {
  nestedOrder.push_back("inner");
  return P<CObject>::adopt(new CObject);
}
const P<CObject>& getInner() { return getSingleton<CObject, &makeInner>(); }
P<CObject> makeOuter() {
  nestedOrder.push_back("outer begins");
  EXPECT_TRUE(getInner());
  nestedOrder.push_back("outer ends");
  return P<CObject>::adopt(new CObject);
}
const P<CObject>& getOuter() { return getSingleton<CObject, &makeOuter>(); }

TEST(SingletonTest, MakerMayUseAnotherAccessorOnItsThread) {
  bool finished = testing_support::finishesWithin(10000, [] { getOuter(); });
  ASSERT_TRUE(finished) << "a nested first use deadlocked";
  EXPECT_EQ(nestedOrder, (std::vector<std::string>{"outer begins", "inner", "outer ends"}));
  EXPECT_NE(getInner().get(), getOuter().get());
}

// Thread B makes the "first" service, whose maker needs the "second" one,
// while thread A has begun its own first use of the second service and is
// held up by the global lock that B holds. B must make the second service
// itself instead of waiting for A.
std::atomic<bool> secondWanted(false);
std::atomic<int> secondMakes(0);
P<CObject> makeSecond() {
  ++secondMakes;
  return P<CObject>::adopt(new CObject);
}
const P<CObject>& getSecond() { return getSingleton<CObject, &makeSecond>(); }
P<CObject> makeFirst() {
  secondWanted = true;
  Sleep(200);  // lets thread A reach the second service's set-up
  return getSecond();
}
const P<CObject>& getFirst() { return getSingleton<CObject, &makeFirst>(); }

TEST(SingletonTest, LockHolderMakesAServiceAnotherThreadWaitsFor) {
  struct Results {
    CObject* first = nullptr;
    CObject* second = nullptr;
  };
  auto results = std::make_shared<Results>();
  bool finished = testing_support::finishesWithin(20000, [results] {
    std::thread a([results] {
      while (!secondWanted) Sleep(1);
      results->second = getSecond().get();
    });
    results->first = getFirst().get();
    a.join();
  });
  ASSERT_TRUE(finished) << "set-up of one service deadlocked against another";
  EXPECT_EQ(secondMakes, 1);
  EXPECT_EQ(results->first, results->second) << "the first service is the second's object";
  EXPECT_NE(results->second, nullptr);
}

std::atomic<int> flakyAttempts(0);
P<CObject> makeFlaky() {
  if (flakyAttempts++ == 0) throw std::runtime_error("not yet");
  return P<CObject>::adopt(new CObject);
}
const P<CObject>& getFlaky() { return getSingleton<CObject, &makeFlaky>(); }

TEST(SingletonTest, MakerThatRaisedIsTriedAgain) {
  EXPECT_THROW(getFlaky(), std::runtime_error);
  CObject* made = nullptr;
  bool finished = testing_support::finishesWithin(10000, [&made] { made = getFlaky().get(); });
  ASSERT_TRUE(finished) << "the call after a failed maker hung";
  EXPECT_NE(made, nullptr);
  EXPECT_EQ(flakyAttempts, 2);
  EXPECT_EQ(getFlaky().get(), made);
  EXPECT_EQ(flakyAttempts, 2);
}

TEST(SingletonTest, ServicesAreReleasedAtExitInReverseOrderOfFirstUse) {
  testing_support::TestFolder folder;
  const std::wstring record = folder / L"exit-order.txt";
  testing_support::ChildProcess child(kChild, L"exit-order \"" + record + L"\"");
  ASSERT_TRUE(child.started());
  ASSERT_TRUE(child.waitForExit(30000));
  EXPECT_EQ(child.exitCode(), 0u);

  std::ifstream in(record.c_str());
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  EXPECT_EQ(text.str(),
            "make early\n"  // from a static constructor, before main
            "main\n"
            "make B\n"
            "make A\n"  // A's maker asks for C
            "make C\n"
            "main ends\n"
            "destroy A\n"  // A completed after C, so it goes first
            "destroy C\n"
            "destroy B\n"
            "destroy early\n");
}

// Statics made before the library's first use run their exit destructors
// after every service's release and after the global lock would have gone:
// a string still builds, and a released service raises at once instead of
// waiting for ever. Each child ends from that destructor with its code.
TEST(SingletonTest, ExitDestructorsOfEarlierStaticsFindTheLockAndReleasedServices) {
  struct Case {
    const char* name;
    const wchar_t* mode;
    DWORD exitCode;
  };
  const Case cases[] = {
      {"a string built after the release of every service", L"string-at-exit", 51},
      {"a released service raises CError naming it", L"released-service", 52},
  };
  for (const Case& c : cases) {
    testing_support::CaseLabel label(c.name);
    testing_support::ChildProcess child(kChild, c.mode);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.waitForExit(10000)) << "the child hung at exit";
    EXPECT_EQ(child.exitCode(), c.exitCode);
  }
}

}  // namespace
