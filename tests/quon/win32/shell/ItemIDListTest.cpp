/*
 * Checks CItemIDList, the owner of a shell item ID list, and its conversion to and from "shellid:"
 * URIs. makeList() builds lists from plain data bytes, and itemsOf() and countsOf() turn lists
 * back into vectors that can be compared. A null list and an empty list hold no items alike, so
 * the tests ask isNull() and isEmpty() wherever the difference matters. The death tests cover null
 * arguments.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "quon/core/errors/CParseError.h"
#include "quon/core/errors/CURIFormatError.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"
#include "quon/win32/shell/CItemIDList.h"
#include "quon/win32/shell/ShellIdURI.h"
#include "tests/support/Strings.h"
#include "tests/support/URIs.h"

namespace quon {
namespace win32 {
namespace {

using testing_support::uriOf;
using testing_support::wide;
using Bytes = std::vector<unsigned char>;
using Items = std::vector<Bytes>;

// A list in task memory made of the data bytes of each item.
P<CItemIDList> makeList(const Items& items) {
  P<CItemIDList> list = createItemIDList();
  // Two zero bytes are a list with nothing but its terminator. Copying them turns the new null
  // list into an empty one, so makeList({}) gives an empty list and not a null one.
  list->copyFrom(reinterpret_cast<LPCITEMIDLIST>("\0\0"));
  for (const Bytes& data : items) {
    // An item starts with a 16-bit count, low byte first, that includes its own two bytes. The
    // data 2E 00 A1 becomes 05 00 2E 00 A1. No terminator follows in this buffer, so appendItem
    // may go by the count alone.
    Bytes item(2 + data.size());
    item[0] = static_cast<unsigned char>(item.size() & 0xFF);
    item[1] = static_cast<unsigned char>(item.size() >> 8);
    std::copy(data.begin(), data.end(), item.begin() + 2);
    list->appendItem(reinterpret_cast<LPCITEMIDLIST>(item.data()));
  }
  return list;
}

// The counts and data of every item; empty for the null and empty list.
Items itemsOf(const CItemIDList& list) {
  Items items;
  for (LPCITEMIDLIST item = list.getFirstItem(); item; item = CItemIDList::getNextItem(item)) {
    // The count includes its own two bytes, so the data ends cb - 2 bytes after abID; a count of 2
    // gives an item without data.
    items.emplace_back(item->mkid.abID, item->mkid.abID + item->mkid.cb - 2);
  }
  return items;
}

// The counts are read as stored, which shows the header itself and not only the data that
// itemsOf() derives from it.
std::vector<int> countsOf(const CItemIDList& list) {
  std::vector<int> counts;
  for (LPCITEMIDLIST item = list.getFirstItem(); item; item = CItemIDList::getNextItem(item)) {
    counts.push_back(item->mkid.cb);
  }
  return counts;
}

std::wstring shellId(const CItemIDList* list, bool folder) {
  return wide(itemIDListToShellIdURI(list, folder)->toString());
}

TEST(ShellIdTest, TextOfLists) {
  // A default-constructed list is null, unlike the empty list from makeList({}). Both have to give
  // the bare root, and the folder form must not add a second slash to it.
  CItemIDList null;
  P<CItemIDList> empty = makeList({});
  P<CItemIDList> two = makeList({{0x1F, 0x50}, {0x2E, 0x00, 0xA1}});
  struct Case {
    const char* name;
    const CItemIDList* list;
    bool folder;
    std::wstring expected;
  } cases[] = {
      {"no list at all", nullptr, false, L"shellid:/"},
      {"null list", &null, false, L"shellid:/"},
      {"null list as folder", &null, true, L"shellid:/"},
      {"empty list", empty.get(), false, L"shellid:/"},
      {"empty list as folder", empty.get(), true, L"shellid:/"},
      {"two items", two.get(), false, L"shellid:/1f50/2e00a1"},
      {"two items as folder", two.get(), true, L"shellid:/1f50/2e00a1/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shellId(c.list, c.folder), c.expected) << c.name;
  }
}

TEST(ShellIdTest, ParsedLists) {
  // Each segment is one item with two digits per byte and a count of 2 more than its bytes. A
  // single slash at the end only marks a folder; each further slash adds an empty item with a
  // count of 2. In "1f5" the digit without a partner is dropped, which leaves one byte and a count
  // of 3.
  struct Case {
    const char* name;
    std::wstring text;
    std::vector<int> counts;
    Items data;
  } cases[] = {
      {"desktop", L"shellid:/", {}, {}},
      {"upper case and folder form", L"shellid:/1F50/", {4}, {{0x1F, 0x50}}},
      {"empty middle segment", L"shellid:/1f50//2e00", {4, 2, 4}, {{0x1F, 0x50}, {}, {0x2E, 0}}},
      {"lone last digit", L"shellid:/1f5", {3}, {{0x1F}}},
      {"empty last segment", L"shellid:/1f50//", {4, 2}, {{0x1F, 0x50}, {}}},
      {"two empty last segments", L"shellid:/1f50///", {4, 2, 2}, {{0x1F, 0x50}, {}, {}}},
  };
  for (const Case& c : cases) {
    P<CItemIDList> list = shellIdURIToItemIDList(uriOf(c.text).get());
    EXPECT_EQ(countsOf(*list), c.counts) << c.name;
    EXPECT_EQ(itemsOf(*list), c.data) << c.name;
  }
  // The table cannot tell a null list from an empty one, so this pins down that the root URI gives
  // a null list.
  EXPECT_TRUE(shellIdURIToItemIDList(uriOf(L"shellid:/").get())->isNull());
}

TEST(ShellIdTest, RefusedTexts) {
  // The three refusals have errors of their own: a foreign scheme, a path without its leading
  // slash, and a character that is no hex digit.
  EXPECT_THROW(shellIdURIToItemIDList(uriOf(L"file:///C:/x").get()), CURITypeNotSupportedError);
  EXPECT_THROW(shellIdURIToItemIDList(uriOf(L"shellid:1f50").get()), CURIFormatError);
  EXPECT_THROW(shellIdURIToItemIDList(uriOf(L"shellid:/1g").get()), CParseError);
}

TEST(ShellIdTest, LongestItemAndOneLonger) {
  // 131066 digits make 65533 data bytes, a count of exactly 65535.
  P<CItemIDList> longest =
      shellIdURIToItemIDList(uriOf(L"shellid:/" + std::wstring(131066, L'a')).get());
  EXPECT_EQ(countsOf(*longest), std::vector<int>{65535});
  // Two digits more would need 65536, which the 16-bit count cannot hold.
  EXPECT_THROW(shellIdURIToItemIDList(uriOf(L"shellid:/" + std::wstring(131068, L'a')).get()),
               CURIFormatError);
}

TEST(ShellIdTest, RandomListsSurviveTheRoundTrip) {
  // The fixed seed gives the same lists on every run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    // From 0 to 5 items of 1 to 40 bytes. With no items the list goes out empty and comes back
    // null, which is why the items are compared and not the kind of list.
    Items items(random() % 6);
    for (Bytes& item : items) {
      item.resize(1 + random() % 40);
      for (unsigned char& byte : item) byte = static_cast<unsigned char>(random());
    }
    P<CItemIDList> list = makeList(items);
    for (bool folder : {false, true}) {
      P<CItemIDList> back =
          shellIdURIToItemIDList(itemIDListToShellIdURI(list.get(), folder).get());
      EXPECT_EQ(itemsOf(*back), items) << "round " << round << " folder " << folder;
    }
  }
}

TEST(ItemIDListTest, RemoveLastAndSplit) {
  struct Case {
    const char* name;
    P<CItemIDList> list;
    bool removed;
    Items afterRemove;
    bool hasParent;
    Items parent;
    Items last;
  } cases[] = {
      {"null", createItemIDList(), false, {}, false, {}, {}},
      {"empty", makeList({}), false, {}, false, {}, {}},
      {"one item", makeList({{1}}), true, {}, true, {}, {{1}}},
      {"three items",
       makeList({{1}, {2, 2}, {3}}),
       true,
       {{1}, {2, 2}},
       true,
       {{1}, {2, 2}},
       {{3}}},
  };
  for (Case& c : cases) {
    P<CItemIDList> parent, last;
    // Runs before removeLast(), which changes the list. The checks after it also show that split()
    // left the list whole.
    c.list->split(parent, last);
    EXPECT_EQ(!parent.isNull(), c.hasParent) << c.name;
    if (parent) {
      EXPECT_EQ(itemsOf(*parent), c.parent) << c.name;
      // The parent of a single item is the empty list, not the null list: the desktop still counts
      // as a parent.
      EXPECT_FALSE(parent->isNull()) << c.name;
    } else {
      // The null or empty list itself comes back as the last part.
      EXPECT_EQ(last->isNull(), c.list->isNull()) << c.name;
      EXPECT_EQ(last->isEmpty(), c.list->isEmpty()) << c.name;
    }
    EXPECT_EQ(itemsOf(*last), c.last) << c.name;

    // Remembered because removeLast() must not change the kind of list: null stays null, and a
    // list that loses its only item becomes empty, not null.
    const bool wasNull = c.list->isNull();
    EXPECT_EQ(c.list->removeLast(), c.removed) << c.name;
    EXPECT_EQ(itemsOf(*c.list), c.afterRemove) << c.name;
    EXPECT_EQ(c.list->isNull(), wasNull) << c.name;
    if (c.removed && c.afterRemove.empty()) {
      EXPECT_TRUE(c.list->isEmpty()) << c.name;
    }
  }
}

TEST(ItemIDListTest, AppendWithANullSide) {
  P<CItemIDList> two = makeList({{1}, {2}});
  CItemIDList null;
  // Appending a null list or a null pointer changes nothing, while a null list that something is
  // appended to becomes a copy of it.
  two->append(&null);
  EXPECT_EQ(itemsOf(*two), (Items{{1}, {2}}));
  two->append(nullptr);
  EXPECT_EQ(itemsOf(*two), (Items{{1}, {2}}));
  null.append(two.get());
  EXPECT_EQ(itemsOf(null), (Items{{1}, {2}}));
  // The appended list is a temporary that is gone after this statement, so append() must have
  // copied its items.
  null.append(makeList({{3}}).get());
  EXPECT_EQ(itemsOf(null), (Items{{1}, {2}, {3}}));
  // Copies own their memory: the source may go first.
  P<CItemIDList> copy = cloneItemIDList(&null);
  // Copying from a null pointer is how a list is set back to null.
  null.copyFrom(nullptr);
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(itemsOf(*copy), (Items{{1}, {2}, {3}}));
}

TEST(ItemIDListDeathTest, ItemsCopiesAndShellIdURIsAreCheckedAgainstNull) {
  // EXPECT_DEATH runs its statement in a child process and looks for the text in what that process
  // writes to stderr, so the message has to name the argument that was null.
  EXPECT_DEATH(createItemIDList()->appendItem(nullptr), "check failed: item");
  EXPECT_DEATH(cloneItemIDList(nullptr), "check failed: list");
  EXPECT_DEATH(shellIdURIToItemIDList(nullptr), "check failed: uri");
}

}  // namespace
}  // namespace win32
}  // namespace quon
