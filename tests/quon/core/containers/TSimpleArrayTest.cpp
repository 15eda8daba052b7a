#include <gtest/gtest.h>

#include <string>

#include "quon/core/containers/TSimpleArray.h"
#include "tests/quon/core/containers/Items.h"

namespace quon {
namespace {

using testing_support::CItem;
using testing_support::World;

std::string slots(const TSimpleArray<P<IBase>>& items, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) {
    const CItem* item = dynamic_cast<const CItem*>(items.data()[i].get());
    result += (i ? "," : "") + (item ? item->name() : std::string("-"));
  }
  return result;
}

// The operations the array objects do not reach on their own.
TEST(TSimpleArrayTest, MoveRangeAndResetEntries) {
  World w;
  {
    TSimpleArray<P<IBase>> items(4);
    for (const char* name : {"a", "b", "c"}) items.add(w[name]);
    EXPECT_EQ(4, items.getCapacity());

    items.moveRange(0, 1, 2);  // down, front to back
    EXPECT_EQ("b,c,-", slots(items, 3));
    EXPECT_EQ(3, items.getCount());  // the count does not change

    items.moveRange(3, 0, 2);  // up past the block: grows by the step
    EXPECT_EQ(8, items.getCapacity());
    EXPECT_EQ("-,-,-,b,c", slots(items, 5));

    items.setCount(5);
    items.setCount(3);  // releases what stood at 3 and 4
    EXPECT_EQ(3, w.alive());
    items.resetEntries(100);  // never past the block
    items.setCapacity(2);
    EXPECT_EQ(2, items.getCount());
    EXPECT_EQ(2, items.getCapacity());
  }
  w.release();
  EXPECT_EQ(0, w.alive());
}

TEST(TSimpleArrayTest, GrowthStepOfZeroIsTen) {
  TSimpleArray<P<IBase>> items(0);
  EXPECT_EQ(10, items.getGrowthStep());
  items.openGap(0, 12);  // more than the step: grows to the need
  EXPECT_EQ(12, items.getCapacity());
  EXPECT_EQ(12, items.getCount());
}

}  // namespace
}  // namespace quon
