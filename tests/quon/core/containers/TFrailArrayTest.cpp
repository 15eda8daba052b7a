/*
 * Checks an array that holds listeners weakly through add or with a counted reference through
 * addStrong. One test follows the reference counts, the other the interface pointers through
 * growth and removal. A weak entry does not keep its object alive, so the owning pointers are
 * declared ahead of the array and outlive it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "quon/core/containers/TFrailArray.h"

namespace quon {
namespace {

class IListener : public virtual IBase {};
class CListener : public CObject, public virtual IListener {};

// Offers the listener interface at another address than its identity.
class IOther : public virtual IBase {
 public:
  virtual int other() = 0;
};
class CTwoFaced : public CObject, public virtual IOther, public virtual IListener {
 public:
  int other() override { return 0; }
};

TEST(TFrailArrayTest, WeakEntriesTakeNoReference) {
  P<CListener> weak = P<CListener>::adopt(new CListener);
  P<CListener> strong = P<CListener>::adopt(new CListener);
  {
    TFrailArray<IListener> listeners;
    listeners.add(weak.get());
    EXPECT_EQ(1, weak->referenceCount());
    listeners.addStrong(strong.get());
    // One reference belongs to the test's pointer and one to the array.
    EXPECT_EQ(2, strong->referenceCount());
    EXPECT_EQ(2, listeners.getCount());

    PFrail<IListener> got = listeners.get(0);
    EXPECT_EQ(weak.get(), got.get());
    EXPECT_TRUE(got.isStrong());  // the caller's own reference
    EXPECT_EQ(2, weak->referenceCount());
    got.reset();

    EXPECT_TRUE(listeners.remove(weak.get()));
    EXPECT_FALSE(listeners.remove(weak.get()));
    EXPECT_EQ(strong.get(), listeners.get(0).get());  // later entries move down
  }
  EXPECT_EQ(1, weak->referenceCount());
  EXPECT_EQ(1, strong->referenceCount());
}

TEST(TFrailArrayTest, EntriesGiveTheInterfaceTheyWereAddedAsThroughGrowthAndRemoval) {
  // Eleven entries make the store grow past its first ten slots.
  std::vector<P<CTwoFaced>> objects;
  TFrailArray<IListener> listeners;
  for (int i = 0; i < 11; ++i) {
    objects.push_back(P<CTwoFaced>::adopt(new CTwoFaced));
    // Even positions are weak and odd ones strong, so removing 3 and then 0 covers both kinds.
    if (i % 2 == 0)
      listeners.add(objects.back().get());
    else
      listeners.addStrong(objects.back().get());
  }
  // Secures the premise of the test: if both conversions gave one address, an array that confused
  // them would still pass.
  ASSERT_NE(static_cast<void*>(static_cast<IListener*>(objects[0].get())),
            static_cast<void*>(static_cast<IBase*>(objects[0].get())));
  EXPECT_TRUE(listeners.remove(objects[3].get()));
  EXPECT_TRUE(listeners.remove(objects[0].get()));
  std::vector<IListener*> expected;
  for (int i = 0; i < 11; ++i) {
    if (i != 0 && i != 3) expected.push_back(objects[static_cast<std::size_t>(i)].get());
  }
  // Nine of the eleven entries remain; positions 0, 1 and 2 now hold objects 1, 2 and 4.
  ASSERT_EQ(static_cast<int>(expected.size()), listeners.getCount());
  for (int i = 0; i < listeners.getCount(); ++i)
    EXPECT_EQ(expected[static_cast<std::size_t>(i)], listeners.get(i).get()) << "entry " << i;
}

}  // namespace
}  // namespace quon
