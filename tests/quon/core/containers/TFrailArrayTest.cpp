/*
 * Checks that an array can hold listeners weakly or strongly, by watching their reference counts
 * as entries are added, read, removed and destroyed with the array.
 */
#include <gtest/gtest.h>

#include "quon/core/containers/TFrailArray.h"

namespace quon {
namespace {

class IListener : public virtual IBase {};
class CListener : public CObject, public virtual IListener {};

TEST(TFrailArrayTest, WeakEntriesTakeNoReference) {
  P<CListener> weak = P<CListener>::adopt(new CListener);
  P<CListener> strong = P<CListener>::adopt(new CListener);
  {
    TFrailArray<IListener> listeners;
    listeners.add(weak.get());
    EXPECT_EQ(1, weak->referenceCount());
    listeners.addStrong(strong.get());
    EXPECT_EQ(2, strong->referenceCount());
    EXPECT_EQ(2, listeners.getCount());

    PFrail<IListener> got = listeners.get(0);
    EXPECT_EQ(weak.get(), got.get());
    EXPECT_TRUE(got.isStrong());  // the caller's own reference
    // The weak entry added nothing, so the count is 1 for weak plus 1 for got.
    EXPECT_EQ(2, weak->referenceCount());
    got.reset();

    EXPECT_TRUE(listeners.remove(weak.get()));
    EXPECT_FALSE(listeners.remove(weak.get()));
    EXPECT_EQ(strong.get(), listeners.get(0).get());  // later entries move down
  }
  // The array's end gave back its one strong reference, 2 to 1, and left the weak listener's count
  // alone.
  EXPECT_EQ(1, weak->referenceCount());
  EXPECT_EQ(1, strong->referenceCount());
}

}  // namespace
}  // namespace quon
