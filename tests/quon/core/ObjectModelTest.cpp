#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/PFrail.h"
#include "quon/text/String.h"
#include "tests/support/Objects.h"
#include "tests/support/Processes.h"
#include "tests/support/Strings.h"

namespace described {
class CPlain : public quon::CObject {};
}  // namespace described

namespace {

using quon::CObject;
using quon::CReferencable;
using quon::P;
using quon::PC;
using quon::PFrail;
using testing_support::CTracked;

TEST(CountedPointerTest, AdoptsNewObjectAndDestroysItOnce) {
  std::atomic<int> destroyed(0);
  {
    P<CTracked> first = P<CTracked>::adopt(new CTracked(&destroyed));
    EXPECT_EQ(first->referenceCount(), 1);
    {
      P<CTracked> second = first;
      PC<CTracked> third = second;
      EXPECT_EQ(first->referenceCount(), 3);
    }
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(CountedPointerTest, RawPointerTakesItsOwnReference) {
  std::atomic<int> destroyed(0);
  P<CTracked> owner = P<CTracked>::adopt(new CTracked(&destroyed));
  {
    P<quon::IBase> other(owner.get());
    EXPECT_EQ(owner->referenceCount(), 2);
  }
  EXPECT_EQ(owner->referenceCount(), 1);
  EXPECT_EQ(destroyed, 0);
}

TEST(CountedPointerTest, ManyThreadsCopyingAndDroppingLoseNoCount) {
  std::atomic<int> destroyed(0);
  P<CTracked> shared = P<CTracked>::adopt(new CTracked(&destroyed));
  testing_support::runTogether(8, [&](int) {
    for (int i = 0; i < 20000; ++i) {
      P<CTracked> copy = shared;
      P<quon::IBase> again(copy.get());
    }
  });
  EXPECT_EQ(shared->referenceCount(), 1);
  EXPECT_EQ(destroyed, 0);
  shared = nullptr;
  EXPECT_EQ(destroyed, 1);
}

TEST(CountedPointerTest, LastReferencesDroppedTogetherDestroyOnce) {
  for (int round = 0; round < 50; ++round) {
    std::atomic<int> destroyed(0);
    std::vector<P<CTracked>> holders(8);
    holders[0] = P<CTracked>::adopt(new CTracked(&destroyed));
    for (auto& holder : holders) holder = holders[0];
    testing_support::runTogether(8, [&](int i) { holders[i] = nullptr; });
    ASSERT_EQ(destroyed, 1) << "round " << round;
  }
}

// Stores itself in a counted pointer while it is being destroyed.
class CSelfStoring : public CObject {
 public:
  CSelfStoring(std::atomic<int>* destroyed, std::vector<int>* counts)
      : destroyed_(destroyed), counts_(counts) {}
  // Records the count before, during and after a pointer to the dying object exists. The pointer's
  // release must bring the count back to kDestroying and not to zero, or the destructor would be
  // entered a second time.
  ~CSelfStoring() override {
    ++*destroyed_;
    counts_->push_back(referenceCount());
    {
      P<CSelfStoring> self(this);
      counts_->push_back(referenceCount());
    }
    counts_->push_back(referenceCount());
  }

 private:
  std::atomic<int>* destroyed_;
  std::vector<int>* counts_;
};

TEST(CountedPointerTest, ReferenceTakenInDestructorDoesNotDestroyAgain) {
  std::atomic<int> destroyed(0);
  std::vector<int> counts;
  P<CSelfStoring> object = P<CSelfStoring>::adopt(new CSelfStoring(&destroyed, &counts));
  object = nullptr;
  EXPECT_EQ(destroyed, 1);
  const int kDestroying = CReferencable::kDestroying;
  EXPECT_EQ(counts, (std::vector<int>{kDestroying, kDestroying + 1, kDestroying}));
}

TEST(CountedPointerTest, SelfAssignmentAndSelfMoveKeepTheObject) {
  std::atomic<int> destroyed(0);
  P<CTracked> p = P<CTracked>::adopt(new CTracked(&destroyed));
  P<CTracked>& alias = p;
  p = alias;
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(p->referenceCount(), 1);
  p = std::move(alias);
  EXPECT_EQ(destroyed, 0);
  ASSERT_FALSE(p.isNull());
  EXPECT_EQ(p->referenceCount(), 1);
  p.reset(p.get());
  EXPECT_EQ(p->referenceCount(), 1);
}

// A list node whose successor is reached through a counted pointer.
class CNode : public CTracked {
 public:
  using CTracked::CTracked;
  P<CNode> next;
};

TEST(CountedPointerTest, AssigningFromThePointeesOwnMemberIsSafe) {
  std::atomic<int> destroyed(0);
  P<CNode> head = P<CNode>::adopt(new CNode(&destroyed));
  head->next = P<CNode>::adopt(new CNode(&destroyed));
  head->next->next = P<CNode>::adopt(new CNode(&destroyed));
  CNode* third = head->next->next.get();

  head = std::move(head->next);  // the old head dies, its member already moved out
  EXPECT_EQ(destroyed, 1);
  head = head->next;  // the copy is taken before the old head dies
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(head.get(), third);
  EXPECT_EQ(head->referenceCount(), 1);
  head = nullptr;
  EXPECT_EQ(destroyed, 3);
}

TEST(CountedPointerTest, MoveLeavesSourceNullAndKeepsCount) {
  std::atomic<int> destroyed(0);
  P<CTracked> source = P<CTracked>::adopt(new CTracked(&destroyed));
  P<quon::IBase> target(std::move(source));
  EXPECT_TRUE(source.isNull());
  ASSERT_FALSE(target.isNull());
  EXPECT_EQ(static_cast<CTracked*>(dynamic_cast<CObject*>(target.get()))->referenceCount(), 1);
  P<CTracked> detached = P<CTracked>::adopt(dynamic_cast<CTracked*>(target.detach()));
  EXPECT_TRUE(target.isNull());
  EXPECT_EQ(detached->referenceCount(), 1);
  EXPECT_EQ(destroyed, 0);
}

TEST(FrailPointerTest, WeakEntryLeavesCountAndStrongOneGivesItBack) {
  std::atomic<int> destroyed(0);
  P<CTracked> owner = P<CTracked>::adopt(new CTracked(&destroyed));

  PFrail<CTracked> defaulted;
  EXPECT_TRUE(defaulted.isNull());
  EXPECT_TRUE(defaulted.isStrong());

  PFrail<CTracked> weak(owner.get(), false);
  EXPECT_EQ(owner->referenceCount(), 1);
  PFrail<CTracked> weakCopy = weak;
  EXPECT_FALSE(weakCopy.isStrong());
  EXPECT_EQ(owner->referenceCount(), 1);

  PFrail<CTracked> strong(owner.get(), true);
  EXPECT_EQ(owner->referenceCount(), 2);
  PFrail<CTracked> strongCopy = strong;
  EXPECT_EQ(owner->referenceCount(), 3);
  strongCopy = std::move(strongCopy);
  EXPECT_EQ(owner->referenceCount(), 3);
  strongCopy.set(owner.get(), true);  // the same object again
  EXPECT_EQ(owner->referenceCount(), 3);
  strongCopy.set(owner.get(), false);  // held weakly now
  EXPECT_EQ(owner->referenceCount(), 2);
  strong.reset();
  EXPECT_TRUE(strong.isNull());
  EXPECT_EQ(owner->referenceCount(), 1);
  weak.reset();
  EXPECT_EQ(owner->referenceCount(), 1);
  EXPECT_EQ(destroyed, 0);
}

TEST(FrailPointerTest, StrongEntryKeepsObjectAlive) {
  std::atomic<int> destroyed(0);
  PFrail<CTracked> entry(P<CTracked>::adopt(new CTracked(&destroyed)).get(), true);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(entry->referenceCount(), 1);
  PFrail<CTracked> moved(std::move(entry));
  EXPECT_TRUE(entry.isNull());
  EXPECT_EQ(destroyed, 0);
  moved.reset();
  EXPECT_EQ(destroyed, 1);
}

TEST(ObjectDescriptionTest, IsTheUndecoratedTypeNameFollowedByObject) {
  struct Case {
    const char* name;
    P<CObject> object;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"library base", P<CObject>::adopt(new CObject), L"quon::CObject object"},
      {"class in a namespace", P<CObject>::adopt(new described::CPlain),
       L"described::CPlain object"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing_support::wide(c.object->toString()), c.expected) << c.name;
  }
}

}  // namespace
