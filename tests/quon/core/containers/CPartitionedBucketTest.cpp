/*
 * Checks a bucket that files elements under partition names, reading and changing it through one
 * name or through the null name, which spans all partitions. twoPartitions builds the start state
 * for the first three tests from items that each test's World makes. The tests then compare
 * counts, membership and drained name lists after each change. A partition that was never added
 * reads as empty, and removals from it change nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "quon/core/containers/CPartitionedBucket.h"
#include "quon/core/containers/IEnum.h"
#include "quon/text/IString.h"
#include "tests/quon/core/containers/Items.h"

namespace quon {
namespace {

using quon_test::arrayOf;
using quon_test::drain;
using quon_test::World;

const String kAll;  // the null name: every partition

// p1 = [a] and p2 = [b, c].
P<CPartitionedBucket> twoPartitions(World& w) {
  P<CPartitionedBucket> bucket = CPartitionedBucket::create();
  bucket->add(String("p1"), w["a"]);
  // The temporary array and enumeration live until this statement ends, so the raw pointer stays
  // valid for the whole call.
  bucket->addAll(String("p2"), arrayOf(w, "b,c")->getEnum().get());
  return bucket;
}

TEST(CPartitionedBucketTest, EveryPartitionAndOne) {
  World w;
  P<CPartitionedBucket> bucket = twoPartitions(w);
  EXPECT_EQ(3, bucket->getCount(kAll));
  EXPECT_EQ(2, bucket->getCount(String("p2")));
  EXPECT_EQ(0, bucket->getCount(String("p3")));
  EXPECT_TRUE(bucket->contains(kAll, w["c"]));
  EXPECT_FALSE(bucket->contains(String("p1"), w["c"]));
  EXPECT_FALSE(bucket->contains(String("p3"), w["c"]));
  EXPECT_FALSE(bucket->isEmpty(kAll));
  EXPECT_TRUE(bucket->isEmpty(String("p3")));
  // Partition by partition in the value list's name order: "p1" (hash
  // 941, bucket 1) before "p2" (942, bucket 2).
  EXPECT_EQ("a,b,c", drain(*bucket->getEnum(kAll)));
  EXPECT_EQ("a,b,c", drain(*bucket->getConstEnum(kAll)));
  EXPECT_EQ("b,c", drain(*bucket->getConstEnum(String("p2"))));
  EXPECT_EQ("", drain(*bucket->getEnum(String("p3"))));
  EXPECT_EQ("", drain(*bucket->getConstEnum(String("p3"))));
  bucket->trimToSize(kAll);
  EXPECT_EQ(3, bucket->getCount(kAll));
}

TEST(CPartitionedBucketTest, RemoveAndClear) {
  World w;
  P<CPartitionedBucket> bucket = twoPartitions(w);
  // a now stands in p1 and p2, so a removal that stopped at the first match would leave p2's entry
  // and fail the next check.
  bucket->add(String("p2"), w["a"]);
  EXPECT_TRUE(bucket->remove(kAll, w["a"]));  // from every partition
  EXPECT_FALSE(bucket->contains(kAll, w["a"]));
  EXPECT_FALSE(bucket->remove(kAll, w["a"]));
  EXPECT_FALSE(bucket->remove(String("p3"), w["b"]));
  EXPECT_TRUE(bucket->isEmpty(String("p1")));

  P<IEnum> kept = bucket->getEnum(String("p2"));
  bucket->clear(String("p2"));
  EXPECT_EQ(0, bucket->getCount(String("p2")));
  EXPECT_TRUE(bucket->isEmpty(String("p2")));
  EXPECT_EQ("b,c", drain(*kept));  // the enumeration holds the dropped store
  bucket->add(String("p2"), w["x"]);
  bucket->makeEmpty(kAll);
  EXPECT_EQ(0, bucket->getCount(kAll));
  EXPECT_TRUE(bucket->isEmpty(kAll));
  // kept and bucket must go before the items are counted, since references they hold would keep
  // items alive after the World lets go.
  kept = nullptr;
  bucket = nullptr;
  w.release();
  EXPECT_EQ(0, w.alive());
}

TEST(CPartitionedBucketTest, RemoveAllOverEveryPartitionReadsTheEnumerationOnce) {
  World w;
  P<CPartitionedBucket> bucket = twoPartitions(w);
  // Now p1 = [a, c] and p2 = [b, c]. An enumeration runs forward once, so reading it again for p2
  // would find it at its end and leave c there.
  bucket->add(String("p1"), w["c"]);
  bucket->removeAll(kAll, arrayOf(w, "c,a")->getEnum().get());
  EXPECT_EQ("b", drain(*bucket->getEnum(kAll)));  // both partitions lost c
  bucket->removeAll(String("p2"), arrayOf(w, "b")->getEnum().get());
  EXPECT_EQ(0, bucket->getCount(kAll));
  P<IEnum> untouched = arrayOf(w, "q")->getEnum();
  bucket->removeAll(String("p9"), untouched.get());
  EXPECT_TRUE(untouched->hasMore());  // a missing partition reads nothing
}

TEST(CPartitionedBucketTest, PartitionNamesIgnoreCase) {
  World w;
  P<CPartitionedBucket> bucket = CPartitionedBucket::create();
  // Both adds must land in one partition; two partitions would give a count of 1.
  bucket->add(String("Alpha"), w["a"]);
  bucket->add(String("ALPHA"), w["b"]);
  EXPECT_EQ(2, bucket->getCount(String("alpha")));
  EXPECT_EQ("a,b", drain(*bucket->getEnum(String("aLPHA"))));
}

}  // namespace
}  // namespace quon
