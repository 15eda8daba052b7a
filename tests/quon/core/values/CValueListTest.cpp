#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "quon/core/containers/CArray.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/errors/CCastError.h"
#include "quon/core/errors/CEndOfEnumError.h"
#include "quon/core/errors/CInvalidObjectStateError.h"
#include "quon/core/values/CInt.h"
#include "quon/core/values/CValueList.h"
#include "quon/core/values/TSimpleHashTable.h"
#include "quon/text/IString.h"
#include "tests/quon/core/containers/Items.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::narrow;
using testing_support::World;

// The names that getNames still yields, comma-separated.
std::string names(const IValueList& list) {
  P<IConstEnum> all = list.getNames();
  std::string result;
  while (all->hasMore()) result += (result.empty() ? "" : ",") + narrow(String(nextAsString(*all)));
  return result;
}

TEST(CValueListTest, ANewListHasNothing) {
  P<CValueList> list = CValueList::create(KeyCase::kSensitive);
  EXPECT_FALSE(list->contains(String("x")));
  EXPECT_TRUE(list->get(String("x")).isNull());
  EXPECT_EQ(7, list->getInt(String("x"), 7));
  EXPECT_EQ(L'd', list->getString(String("x"), String("d"))->getChar(0));
  P<IConstEnum> none = list->getNames();
  EXPECT_FALSE(none->hasMore());
  // The count is -1 even for an empty list, so a caller has to loop on hasMore().
  EXPECT_EQ(-1, none->getCount());
  EXPECT_THROW(none->nextConst(), CEndOfEnumError);
  // The lookups above created no buckets, so a search must cope with a table of size 0.
  EXPECT_EQ(0, list->table().getBucketCount());
}

TEST(CValueListTest, SetReplaceAndRemove) {
  World w;
  P<CValueList> list = CValueList::create(KeyCase::kSensitive);
  // The result tells a new name (true) from a replaced value (false).
  EXPECT_TRUE(list->set(String("a"), w["x"]));
  EXPECT_FALSE(list->set(String("a"), w["y"]));
  EXPECT_EQ(w["y"], list->get(String("a")).get());
  EXPECT_TRUE(list->set(String("n"), nullptr));  // a null value is an entry too
  EXPECT_TRUE(list->contains(String("n")));
  EXPECT_FALSE(list->remove(String("q")));
  EXPECT_TRUE(list->remove(String("a")));
  EXPECT_FALSE(list->contains(String("a")));
  // Gives up World's own references first, so any object still alive would be one that the list
  // had kept.
  w.release();
  EXPECT_EQ(0, w.alive());  // the replaced and the removed value are released
}

TEST(CValueListTest, TypedGettersAndSetters) {
  P<CValueList> list = CValueList::create(KeyCase::kSensitive);
  list->setInt(String("i"), 5);
  list->setDouble(String("d"), -2.9);
  // This is 2^32 + 5, which does not fit 32 bits; getInt below gives the low part, 5.
  list->setInt64(String("l"), (std::int64_t(1) << 32) + 5);
  list->setString(String("s"), String("12"));
  list->setString(String("null"), String());
  list->setBool(String("b"), false);
  list->setFloat(String("f"), 1.5f);
  EXPECT_EQ(5.0, list->getDouble(String("i"), 0));
  EXPECT_EQ(5, list->getInt64(String("i"), 0));
  EXPECT_EQ(5.0f, list->getFloat(String("i"), 0));
  EXPECT_TRUE(list->getBool(String("i"), true));
  // A number is not turned into text, so the caller's default comes back.
  EXPECT_EQ("dflt", narrow(list->getString(String("i"), String("dflt"))));
  // The fraction is cut off towards zero: -2.9 gives -2, where rounding down would give -3.
  EXPECT_EQ(-2, list->getInt(String("d"), 0));
  EXPECT_EQ(5, list->getInt(String("l"), 0));
  // Text is not parsed as a number: "12" does not give 12.
  EXPECT_EQ(0, list->getInt(String("s"), 0));
  EXPECT_EQ("12", narrow(list->getString(String("s"), String("dflt"))));
  // A stored null string is an entry, yet getString answers with the default. getStringValue gives
  // the value object itself, and that one reports null.
  EXPECT_EQ("dflt", narrow(list->getString(String("null"), String("dflt"))));
  EXPECT_TRUE(list->getStringValue(String("null"))->isNull());
  EXPECT_FALSE(list->getBool(String("b"), true));
  EXPECT_EQ(1.5, list->getDouble(String("f"), 0));
  // A value of another type is treated like a missing name: the default, null here, comes back and
  // no error is raised.
  EXPECT_TRUE(list->getURI(String("s"), nullptr).isNull());
  EXPECT_TRUE(list->getValueList(String("s"), nullptr).isNull());
  P<CValueList> inner = CValueList::create(KeyCase::kSensitive);
  list->setObject(String("v"), inner.get());
  EXPECT_EQ(inner.get(), list->getValueList(String("v"), nullptr).get());
  EXPECT_EQ(list.get(), list->getValueList(String("q"), list.get()).get());
}

TEST(CValueListTest, CaseRules) {
  struct Case {
    const char* name;
    KeyCase keys;
    bool containsOtherSpelling;
    const char* names;
  } cases[] = {
      {"ignoring case", KeyCase::kIgnored, true, "Name"},
      {"case-sensitive", KeyCase::kSensitive, false, "NAME,Name"},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    P<CValueList> list = CValueList::create(c.keys);
    EXPECT_EQ(c.keys == KeyCase::kSensitive, list->isCaseSensitive());
    list->setInt(String("Name"), 1);
    EXPECT_EQ(c.containsOtherSpelling, list->contains(String("NAME")));
    list->setInt(String("NAME"), 2);
    EXPECT_EQ(c.names, names(*list));  // the first spelling stays
    EXPECT_EQ(2, list->getInt(String("NAME"), 0));
  }
}

// Single letters hash to their code point, so with 10 buckets "a", "k"
// and "u" share bucket 7 and "d" is bucket 0.
TEST(CValueListTest, NamesComeByBucketAndChain) {
  P<CValueList> list = CValueList::create(KeyCase::kSensitive);
  for (const char* name : {"a", "k", "u", "d"}) list->setInt(String(name), 0);
  // Bucket 0 holds "d" and comes first. In bucket 7 each new entry goes to the head of the chain,
  // which gives u, k, a.
  EXPECT_EQ("d,u,k,a", names(*list));  // chains newest first
  // These fall into buckets 1, 2 and 3 and bring the count to 7, the most that 10 buckets take.
  for (const char* name : {"e", "f", "g"}) list->setInt(String(name), 0);
  EXPECT_EQ(10, list->table().getBucketCount());
  // The 8th name rehashes to 20 buckets: bucket 7's chain u,k,a moves head
  // first, so "a" (97 % 20 = 17) lands before "u" (117 % 20 = 17), reversed.
  list->setInt(String("h"), 0);
  EXPECT_EQ(20, list->table().getBucketCount());
  // "d" to "h" now lie in buckets 0 to 4 and "k" in 107 % 20 = 7, all ahead of bucket 17.
  EXPECT_EQ("d,e,f,g,h,k,a,u", names(*list));
}

TEST(CValueListTest, TableGrowsAtTheLoadFactor) {
  TSimpleHashTable<String, int> table;
  struct Step {
    int entries;
    int buckets;
  } steps[] = {{1, 10}, {7, 10}, {8, 20}, {15, 20}, {16, 40}, {31, 40}, {32, 80}};
  int added = 0;
  for (const Step& step : steps) {
    CaseLabel label(step.entries);
    for (; added < step.entries; ++added) {
      String key = String::copyWideChars(std::to_wstring(added).c_str(), -1);
      std::uint32_t hash;
      ASSERT_EQ(nullptr, table.find(key, hash));
      table.put(key, hash, added);
    }
    EXPECT_EQ(step.entries, table.getCount());
    EXPECT_EQ(step.buckets, table.getBucketCount());
  }
  EXPECT_EQ(12, table.find(String("12"))->value);
  table.clear();
  EXPECT_EQ(0, table.getBucketCount());
  EXPECT_EQ(0, table.getCount());
  std::uint32_t hash;
  table.find(String("x"), hash);
  table.put(String("x"), hash, 1);
  EXPECT_EQ(10, table.getBucketCount());
  EXPECT_TRUE(table.remove(String("x")));
  EXPECT_FALSE(table.remove(String("x")));
}

TEST(CValueListTest, CloneSharesValuesButNotEntries) {
  P<CValueList> list = CValueList::create(KeyCase::kIgnored);
  P<CInt> shared = CInt::create(1);
  list->set(String("Shared"), shared.get());
  list->setInt(String("own"), 1);
  P<IValueList> copy = list->clone();
  EXPECT_FALSE(copy->isCaseSensitive());
  // This puts a new value into the copy's entry and does not change the old value object, so the
  // original list still has 1.
  copy->setInt(String("own"), 2);
  EXPECT_EQ(1, list->getInt(String("own"), 0));
  // Here the value object itself changes, and both lists refer to it, so the copy sees 5.
  shared->setValue(5);
  EXPECT_EQ(5, copy->getInt(String("SHARED"), 0));
  // One reference is the local pointer's, one the list's and one the copy's.
  EXPECT_EQ(3, shared->referenceCount());

  P<CValueList> sensitive = CValueList::create(KeyCase::kSensitive);
  sensitive->assign(copy.get());
  EXPECT_FALSE(sensitive->isCaseSensitive());  // takes the source's rule
  EXPECT_EQ(2, sensitive->getInt(String("own"), 0));

  // An assign that emptied the target before reading the source would lose everything here.
  list->assign(list.get());  // assigning itself changes nothing
  EXPECT_EQ(5, list->getInt(String("shared"), 0));
  EXPECT_EQ(1, list->getInt(String("own"), 0));
}

TEST(CValueListTest, ClearAndRegrow) {
  World w;
  P<CValueList> list = CValueList::create(KeyCase::kSensitive);
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
    list->set(String(name), w[name]);
  EXPECT_EQ(20, list->table().getBucketCount());
  w.release();
  list->clear();
  EXPECT_EQ(0, w.alive());
  EXPECT_EQ(0, list->table().getBucketCount());
  EXPECT_EQ("", names(*list));
  list->setInt(String("x"), 1);
  EXPECT_EQ(10, list->table().getBucketCount());
}

TEST(CValueListTest, ValueListArrays) {
  P<CValueList> list = CValueList::create(KeyCase::kSensitive);
  P<CValueList> inner = CValueList::create(KeyCase::kSensitive);
  P<IArray> mixed = createArray();
  mixed->add(inner.get());
  mixed->add(String("not a list").get());
  mixed->add(nullptr);

  // A missing name gives an empty array and not null, so a caller can loop over the result without
  // a check.
  EXPECT_EQ(0, list->getValueListArray(String("none"))->getCount());
  list->set(String("raw"), mixed.get());
  // set() stored the array as it is, so the text inside is met only on reading, where it raises a
  // cast error.
  EXPECT_THROW(list->getValueListArray(String("raw")), CCastError);
  list->setInt(String("int"), 1);
  // A value that is no array at all is treated like a missing name.
  EXPECT_EQ(0, list->getValueListArray(String("int"))->getCount());

  EXPECT_TRUE(list->setValueListArray(String("lists"), mixed));
  P<IArray> stored = list->getValueListArray(String("lists"));
  // Elements that are no value lists keep their place, so the count stays 3 and the indexes still
  // match the source array.
  ASSERT_EQ(3, stored->getCount());
  EXPECT_EQ(static_cast<IBase*>(inner.get()), stored->get(0));
  EXPECT_EQ(nullptr, stored->get(1));  // no value list: null instead
  EXPECT_EQ(nullptr, stored->get(2));
}

TEST(CValueListTest, NamesEnumerationPastTheEndAndAfterAChange) {
  P<CValueList> list = CValueList::create(KeyCase::kSensitive);
  list->setInt(String("a"), 1);
  list->setInt(String("b"), 1);
  P<IConstEnum> walk = list->getNames();
  nextAsString(*walk);
  list->setInt(String("a"), 2);  // replacing a value is no change
  nextAsString(*walk);
  EXPECT_FALSE(walk->hasMore());
  EXPECT_THROW(walk->nextConst(), CEndOfEnumError);

  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"a name added", [&] { list->setInt(String("c"), 1); }},
      {"a name removed", [&] { list->remove(String("c")); }},
      {"cleared", [&] { list->clear(); }},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    list->setInt(String("a"), 1);
    walk->reset();
    ASSERT_TRUE(walk->hasMore());
    c.change();
    EXPECT_THROW(walk->nextConst(), CInvalidObjectStateError);
  }
}

}  // namespace
}  // namespace quon
