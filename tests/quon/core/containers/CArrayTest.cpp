/*
 * Tests the growable, reference-holding arrays CArray and CConstArray: growth, edits, searches,
 * enumerators and heap sort. Most tests build an array from a comma-separated list of names, act
 * on it and compare its contents as text, with "-" standing for a null element. A World supplies
 * the named items and counts those still alive, so a test can drop the World's own references and
 * see whether an array or enumerator kept or leaked any. The sort tests also fix the order of ties
 * and the number of comparisons, so they depend on the exact steps of the algorithm.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "quon/core/containers/CArray.h"
#include "quon/core/containers/CConstArray.h"
#include "quon/core/errors/CCastError.h"
#include "quon/core/errors/CEndOfEnumError.h"
#include "quon/text/String.h"
#include "tests/quon/core/containers/Items.h"
#include "tests/support/CaseLabel.h"

namespace quon {
namespace {

using testing_support::arrayOf;
using testing_support::CaseLabel;
using testing_support::contents;
using testing_support::drain;
using testing_support::World;

TEST(CArrayTest, GrowsByTenSlotsAtATime) {
  struct Case {
    int adds;
    int capacity;
  } cases[] = {{0, 0}, {1, 10}, {10, 10}, {11, 20}, {21, 30}};
  // Nothing is reserved before the first add, and the block grows when an add finds it full: the
  // 10th element still fits in 10 slots, the 11th takes the capacity to 20 and the 21st to 30.
  for (const Case& c : cases) {
    CaseLabel label(c.adds);
    P<CArray> array = CArray::create();
    for (int i = 0; i < c.adds; ++i) array->add(nullptr);
    EXPECT_EQ(c.adds, array->getCount());
    EXPECT_EQ(c.capacity, array->getCapacity());
  }
}

// One change of an array; every case starts from its own array and checks
// the result and that no reference is left behind.
struct ChangeCase {
  const char* name;
  const char* start;
  // The World must return the same item for the same name, since cases such as insertBefore find
  // an element by its identity.
  std::function<void(IArray&, World&)> change;
  const char* expected;
};

// The arguments of move are the target, then the source, and the target counts positions before
// the element is taken out: move(3, 0) on a,b,c,d puts a in front of d and gives b,c,a,d, while
// move(4, 1) puts b at the end. removeArray takes out one match per listed element, so b,c removed
// from a,b,c,b leaves the second b. An array inserted into itself at 1 is read as it was before:
// a, then a,b, then b.
const ChangeCase kChangeCases[] = {
    {"insert at -1 appends", "a,b", [](IArray& a, World& w) { a.insert(-1, w["x"]); }, "a,b,x"},
    {"insert at the count appends", "a,b", [](IArray& a, World& w) { a.insert(2, w["x"]); },
     "a,b,x"},
    {"insert at 0", "a,b", [](IArray& a, World& w) { a.insert(0, w["x"]); }, "x,a,b"},
    {"insertBefore", "a,b", [](IArray& a, World& w) { a.insertBefore(w["b"], w["x"]); }, "a,x,b"},
    {"insertBefore an absent element appends", "a,b",
     [](IArray& a, World& w) { a.insertBefore(w["q"], w["x"]); }, "a,b,x"},
    {"move up lands before toIndex", "a,b,c,d", [](IArray& a, World&) { a.move(3, 0); }, "b,c,a,d"},
    {"move down", "a,b,c,d", [](IArray& a, World&) { a.move(0, 2); }, "c,a,b,d"},
    {"move to the count", "a,b,c,d", [](IArray& a, World&) { a.move(4, 1); }, "a,c,d,b"},
    {"insertOrMove of a held element moves it", "a,b,c",
     [](IArray& a, World& w) { a.insertOrMove(0, w["c"]); }, "c,a,b"},
    {"insertOrMove of a new element inserts it", "a,b",
     [](IArray& a, World& w) { a.insertOrMove(1, w["x"]); }, "a,x,b"},
    {"insertArray", "a,b,c", [](IArray& a, World& w) { a.insertArray(1, arrayOf(w, "x,y").get()); },
     "a,x,y,b,c"},
    {"insertArrayBefore", "a,b,c",
     [](IArray& a, World& w) { a.insertArrayBefore(w["b"], arrayOf(w, "x,y").get()); },
     "a,x,y,b,c"},
    {"insertArrayBefore an absent element appends", "a,b",
     [](IArray& a, World& w) { a.insertArrayBefore(w["q"], arrayOf(w, "x,y").get()); }, "a,b,x,y"},
    {"insertArray of itself takes it as it was", "a,b",
     [](IArray& a, World&) { a.insertArray(1, &a); }, "a,a,b,b"},
    {"appendArray of itself", "a,b", [](IArray& a, World&) { a.appendArray(&a); }, "a,b,a,b"},
    {"insertEnum over its own store takes it as it was", "a,b",
     [](IArray& a, World&) { a.insertEnum(1, a.getEnum().get()); }, "a,a,b,b"},
    {"insertEnumBefore", "a,b",
     [](IArray& a, World& w) { a.insertEnumBefore(w["b"], arrayOf(w, "x,y")->getEnum().get()); },
     "a,x,y,b"},
    {"addAll", "a", [](IArray& a, World& w) { a.addAll(arrayOf(w, "x,-")->getEnum().get()); },
     "a,x,-"},
    {"setCount up exposes nulls", "a,b,c", [](IArray& a, World&) { a.setCount(5); }, "a,b,c,-,-"},
    {"setCount down releases", "a,b,c",
     [](IArray& a, World&) {
       // Growing first leaves null slots at the end, so the shrink has to pass over nulls as well
       // as release b and c.
       a.setCount(5);
       a.setCount(1);
     },
     "a"},
    {"remove takes the first of two", "a,b,a",
     [](IArray& a, World& w) { EXPECT_TRUE(a.remove(w["a"])); }, "b,a"},
    {"remove of an absent element", "a,b",
     [](IArray& a, World& w) { EXPECT_FALSE(a.remove(w["q"])); }, "a,b"},
    {"removeAt", "a,b,c", [](IArray& a, World&) { a.removeAt(1); }, "a,c"},
    {"removeArray", "a,b,c,b", [](IArray& a, World& w) { a.removeArray(arrayOf(w, "b,c").get()); },
     "a,b"},
    {"removeArray of itself", "a,b,a", [](IArray& a, World&) { a.removeArray(&a); }, ""},
    {"removeAll", "a,b,c",
     [](IArray& a, World& w) { a.removeAll(arrayOf(w, "c,a")->getEnum().get()); }, "b"},
    {"set replaces", "a,b", [](IArray& a, World& w) { a.set(1, w["x"]); }, "a,x"},
};

TEST(CArrayTest, Changes) {
  int ran = 0;
  for (const ChangeCase& c : kChangeCases) {
    CaseLabel label(c.name);
    // Declared outside the inner block so that the array is gone before the World gives up its
    // references; an item still alive after that was leaked by the change.
    World world;
    {
      P<IArray> array = arrayOf(world, c.start);
      c.change(*array, world);
      EXPECT_EQ(c.expected, contents(*array));
    }
    world.release();
    EXPECT_EQ(0, world.alive());
    ++ran;
  }
  // Guards against a loop that ends early and passes without having run the whole table.
  EXPECT_EQ(static_cast<int>(sizeof kChangeCases / sizeof kChangeCases[0]), ran);
}

TEST(CArrayTest, SearchesAndCounts) {
  World w;
  P<IArray> array = arrayOf(w, "a,b,a");
  EXPECT_EQ(0, array->indexOf(w["a"]));
  EXPECT_EQ(2, array->indexOfFrom(1, w["a"]));
  // A start equal to the count is allowed and finds nothing.
  EXPECT_EQ(-1, array->indexOfFrom(3, w["a"]));
  EXPECT_EQ(-1, array->indexOf(w["q"]));
  EXPECT_TRUE(array->contains(w["b"]));
  EXPECT_FALSE(array->contains(nullptr));
  EXPECT_EQ(w["b"], array->getConst(1));
  EXPECT_FALSE(array->isEmpty());
}

TEST(CArrayTest, ClearKeepsTheBlockAndTrimFreesIt) {
  World w;
  P<CArray> array = CArray::create();
  for (const char* name : {"a", "b", "c"}) array->add(w[name]);
  // Leaves the array as the last owner, so clear has to bring the number of live items to 0.
  w.release();
  array->clear();
  EXPECT_EQ(0, w.alive());
  EXPECT_TRUE(array->isEmpty());
  EXPECT_EQ(10, array->getCapacity());
  array->trimToSize();
  EXPECT_EQ(0, array->getCapacity());
  // After the trim there is no block at all, so this add must allocate one again.
  array->add(nullptr);
  array->makeEmpty();
  EXPECT_EQ(0, array->getCount());
}

TEST(CArrayTest, AnEnumerationThatEndsEarlyLeavesTheArrayAsItWas) {
  World w;
  P<IArray> source = arrayOf(w, "x,y,z");
  P<IArray> array = arrayOf(w, "a,b");
  struct Case {
    const char* name;
    std::function<void(IEnum*)> feed;
  } cases[] = {
      {"addAll", [&](IEnum* e) { array->addAll(e); }},
      {"insertEnum", [&](IEnum* e) { array->insertEnum(1, e); }},
      {"insertEnumBefore", [&](IEnum* e) { array->insertEnumBefore(w["b"], e); }},
  };
  // The cases share one array. That works because a failed feed must leave it at a,b, which is
  // also the next case's starting point.
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    P<IEnum> partlyRead = source->getEnum();
    partlyRead->next();  // still counts 3, but yields 2 more
    // The enumerator announces 3 elements, so the array asks for a third after y and z, and that
    // request raises. What was already taken in must be undone.
    EXPECT_THROW(c.feed(partlyRead.get()), CEndOfEnumError);
    EXPECT_EQ("a,b", contents(*array));
    EXPECT_EQ(10, dynamic_cast<CArray&>(*array).getCapacity());
  }
}

TEST(CArrayTest, EnumeratorsReadTheLiveArray) {
  World w;
  P<IArray> array = arrayOf(w, "a,b");
  P<IEnum> forward = array->getEnum();
  EXPECT_EQ(2, forward->getCount());
  EXPECT_EQ(w["a"], forward->next().get());
  EXPECT_EQ(w["b"], forward->nextConst().get());  // one cursor for both
  EXPECT_FALSE(forward->hasMore());
  EXPECT_THROW(forward->next(), CEndOfEnumError);
  // getCount gives the total and not what is left, so it is still 2 at the end.
  EXPECT_EQ(2, forward->getCount());
  forward->reset();
  EXPECT_EQ("a,b", drain(*forward));
  EXPECT_EQ("b,a", drain(*array->getReverseEnum()));
  EXPECT_EQ("b,a", drain(*array->getReverseConstEnum()));
  EXPECT_EQ("a,b", drain(*array->getConstEnum()));

  P<IArray> empty = createArray();
  P<IConstEnum> later = empty->getConstEnum();
  // A backward enumerator fixes its starting position when it is made. On an empty array that lies
  // before the first element, so x stays unseen until reset moves the position to the new last
  // element.
  P<IEnum> backward = empty->getReverseEnum();
  empty->add(w["x"]);
  EXPECT_EQ("x", drain(*later));  // a forward enumeration sees what comes later
  EXPECT_FALSE(backward->hasMore());
  backward->reset();
  EXPECT_EQ("x", drain(*backward));
}

TEST(CArrayTest, BackwardNextAfterAShrinkRaises) {
  struct Case {
    const char* name;
    std::function<void(CArray&)> shrink;
  } cases[] = {
      {"setCount", [](CArray& a) { a.setCount(1); }},
      {"trimToSize",
       [](CArray& a) {
         a.setCount(1);
         a.trimToSize();
       }},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    World w;
    P<CArray> array = CArray::create();
    for (const char* name : {"a", "b", "c"}) array->add(w[name]);
    // The cursor now stands at index 2. After the shrink to one element that index is beyond the
    // count, so next must compare it with the current count before reading; after trimToSize the
    // slot may not even be in the block.
    P<IEnum> backward = array->getReverseEnum();
    c.shrink(*array);
    EXPECT_FALSE(backward->hasMore());
    EXPECT_THROW(backward->next(), CEndOfEnumError);
    // Reset takes the position from the count as it is now, so the cursor lands on index 0.
    backward->reset();
    EXPECT_EQ("a", drain(*backward));
  }
}

TEST(CArrayTest, EnumeratorsOutliveTheArray) {
  World w;
  // The array is a temporary and its last outside reference ends with this statement; the
  // enumerator must keep the storage and both items alive.
  P<IEnum> elements = arrayOf(w, "a,b")->getEnum();
  w.release();
  EXPECT_EQ(2, w.alive());
  EXPECT_EQ("a,b", drain(*elements));
  elements = nullptr;
  EXPECT_EQ(0, w.alive());
}

TEST(CArrayTest, SortByTheElementsOrder) {
  P<IArray> array = createArray();
  for (const char* text : {"c", "", "a", "b"}) {
    // An empty text stands for a null element, which ranks below every string: first when
    // ascending, last when descending.
    array->add(*text ? String(text).get() : nullptr);
  }
  auto texts = [&] {
    std::string result;
    for (int i = 0; i < array->getCount(); ++i) {
      IString* text = dynamic_cast<IString*>(array->get(i));
      // Reads just the first byte of the text's data, which is enough for these one-letter
      // strings.
      result += text ? std::string(static_cast<const char*>(text->getData()), 1) : "-";
    }
    return result;
  };
  array->sort(SortOrder::kAscending);
  EXPECT_EQ("-abc", texts());
  array->sort(SortOrder::kDescending);
  EXPECT_EQ("cba-", texts());

  // The first operand of the one comparison is no IComparable.
  P<IArray> mixed = createArray();
  P<CObject> plain = P<CObject>::adopt(new CObject);
  mixed->add(plain.get());
  mixed->add(String("s").get());
  EXPECT_THROW(mixed->sort(SortOrder::kAscending), CCastError);
}

// Items rank by their first letter; where equal ones end up follows from
// the steps of the heap sort alone (worked out by hand).
TEST(CArrayTest, SortPlacesTiesAsTheHeapStepsDo) {
  // For a1,b1,a2,b2 the heap is built as b1,b2,a2,a1. Swapping the root to the end and sifting
  // down then places b1 last, b2 before it and a2 next, which gives a1,a2,b2,b1. A change in how
  // the sort treats equal elements shows up here even though the result is still sorted.
  struct Case {
    const char* start;
    const char* expected;
  } cases[] = {
      {"a1,b1,a2,b2", "a1,a2,b2,b1"},
      {"b1,a1,a2,c1,b2,a3", "a3,a2,a1,b2,b1,c1"},
      {"a1,a2,a3,a4,a5", "a2,a3,a4,a5,a1"},
      {"b,a", "a,b"},
      {"a", "a"},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.start);
    World w;
    P<IArray> array = arrayOf(w, c.start);
    array->sort(SortOrder::kAscending);
    EXPECT_EQ(c.expected, contents(*array));
  }
}

// Ranks by its letter, after every other object; counts the casts asked of
// it and the comparisons all such items make.
class CCountingItem : public CObject, public virtual IComparable {
 public:
  CCountingItem(char letter, int* comparisons) : letter_(letter), comparisons_(comparisons) {}

  bool queryCast(const std::type_info& type, IBase** redirect, CastNode** alternatives) override {
    // Counts the request and passes it on unchanged, so the item casts just as a plain object
    // would.
    ++casts_;
    return CObject::queryCast(type, redirect, alternatives);
  }
  int compareTo(IBase* other) const override {
    ++*comparisons_;
    // The language's own cast does not go through queryCast, so neither this nor lettersOf adds to
    // the casts being counted.
    const CCountingItem* item = dynamic_cast<const CCountingItem*>(other);
    // Covers a null as well as a foreign object: both rank below the item.
    if (!item) return 1;
    return letter_ < item->letter_ ? -1 : (letter_ > item->letter_ ? 1 : 0);
  }

  char letter() const { return letter_; }
  int casts() const { return casts_; }

 private:
  const char letter_;
  // Shared by the items of one array and owned by the test, so it must outlive them.
  int* const comparisons_;
  int casts_ = 0;
};

// An array of counting items, one per letter of |letters|; "X" stands for
// a plain object, which offers no IComparable.
P<IArray> countingArray(const std::string& letters, int* comparisons) {
  P<IArray> array = createArray();
  for (char letter : letters) {
    P<IBase> element = letter == 'X' ? P<IBase>::adopt(new CObject)
                                     : P<IBase>::adopt(new CCountingItem(letter, comparisons));
    // The array takes its own reference; the local one ends with this pass, which leaves the array
    // as sole owner.
    array->add(element.get());
  }
  return array;
}

std::string lettersOf(const IArray& array) {
  std::string letters;
  for (int i = 0; i < array.getCount(); ++i) {
    const CCountingItem* item = dynamic_cast<const CCountingItem*>(array.get(i));
    letters += item ? item->letter() : 'X';
  }
  return letters;
}

TEST(CArrayTest, SortByTheElementsOrderCastsEachElementOnceAtMost) {
  for (SortOrder order : {SortOrder::kAscending, SortOrder::kDescending}) {
    CaseLabel label(order == SortOrder::kAscending ? "ascending" : "descending");
    int comparisons = 0;
    P<IArray> array = countingArray("gdafbechij", &comparisons);
    array->sort(order);
    EXPECT_EQ(order == SortOrder::kAscending ? "abcdefghij" : "jihgfedcba", lettersOf(*array));
    // More comparisons than the ten elements mean that some element was compared repeatedly, so
    // the limit of one cast below is a real constraint.
    EXPECT_GT(comparisons, 10);
    for (int i = 0; i < array->getCount(); ++i)
      EXPECT_LE(dynamic_cast<CCountingItem*>(array->get(i))->casts(), 1) << lettersOf(*array);
  }
}

// The plain object is only ever a second operand until, at the last
// extraction, it comes to the root (worked out by hand): the error raises
// at that comparison, however often the other elements were cast before.
TEST(CArrayTest, ACastErrorOfTheElementsOrderRaisesWhereTheNonComparableFirstLeads) {
  int comparisons = 0;
  P<IArray> array = countingArray("acbXdef", &comparisons);
  EXPECT_THROW(array->sort(SortOrder::kAscending), CCastError);
  // Building the heap takes 8 comparisons and the extractions 11 more. The next one has X as its
  // first operand, and its cast fails before any compareTo runs, so it is not counted.
  EXPECT_EQ(19, comparisons);
  // By then c, d, e and f are in their final places and X has just been swapped to the root above
  // a and b. The error leaves the array in that state, with no element lost.
  EXPECT_EQ("Xabcdef", lettersOf(*array));
}

TEST(CArrayTest, SortWithACallersComparison) {
  World w;
  P<IArray> array = arrayOf(w, "b,c,a,d");
  int calls = 0;
  // Descending by name, counting its calls through userData.
  array->sort(
      [](const P<IBase>* first, const P<IBase>* second, void* userData) {
        ++*static_cast<int*>(userData);
        // The negated result turns the ascending sort into a descending one.
        return -dynamic_cast<IComparable&>(**first).compareTo(second->get());
      },
      &calls);
  EXPECT_EQ("d,c,b,a", contents(*array));
  EXPECT_GT(calls, 0);

  // A comparison that throws part-way leaves every element present once.
  P<IArray> big = arrayOf(w, "e,b,g,a,f,c,d");
  calls = 0;
  EXPECT_THROW(big->sort(
                   [](const P<IBase>*, const P<IBase>*, void* userData) -> int {
                     // Raises in the fifth comparison, while the heap is still being put in order.
                     // Until then the answer is 1 whatever the operands are, so the sort must also
                     // cope with an order that contradicts itself.
                     if (++*static_cast<int*>(userData) == 5) throw std::runtime_error("stop");
                     return 1;
                   },
                   &calls),
               std::runtime_error);
  std::string seen = contents(*big);
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
    EXPECT_EQ(1, big->indexOf(w[name]) >= 0 ? 1 : 0) << seen;
    // Searches again from just behind the first match, so a duplicate would be found. Together
    // with the count of 7 this shows the same seven elements, though in an unspecified order.
    EXPECT_EQ(-1, big->indexOfFrom(big->indexOf(w[name]) + 1, w[name])) << seen;
  }
  EXPECT_EQ(7, big->getCount());
}

TEST(CConstArrayTest, SharesTheArrayOperations) {
  World w;
  {
    P<CConstArray> array = CConstArray::create();
    array->add(w["c"]);
    array->insertArray(0, arrayOf(w, "a,b").get());
    P<CConstArray> other = CConstArray::create();
    other->add(w["x"]);
    array->insertArrayBefore(w["c"], other.get());
    EXPECT_EQ("a,b,x,c", contents(*array));
    // The contents become a,b,x,c,x, and the move then brings the last x to the front.
    array->insertEnum(-1, other->getConstEnum().get());
    array->move(0, 4);
    EXPECT_EQ("x,a,b,x,c", contents(*array));
    // Removes the x at the front and leaves the one between b and c, so the sort below still has
    // an x to place.
    EXPECT_TRUE(array->remove(w["x"]));
    array->sort(SortOrder::kDescending);
    EXPECT_EQ("x,c,b,a", contents(*array));
    P<IConstEnum> elements = array->getConstEnum();
    EXPECT_EQ("x,c,b,a", drain(*elements));
    // drain has already used up this enumerator, so a further read must raise.
    EXPECT_THROW(elements->nextConst(), CEndOfEnumError);
    array->removeAll(other->getConstEnum().get());
    EXPECT_EQ("c,b,a", contents(*array));
  }
  w.release();
  EXPECT_EQ(0, w.alive());
}

}  // namespace
}  // namespace quon
