/*
 * Checks that a chain of enumerations yields its parts in order, sums their counts, raises
 * CEndOfEnumError at its end and takes no further part once it has been used. A World supplies the
 * items, one object for each name, so a result can be compared by pointer or, through drain, as
 * text. Parts have to be added before the first count or read, because those calls lock the chain.
 * The last test sets texts in the shared localizer and clears them again to reach the built-in
 * message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "quon/core/containers/CConstMultiEnum.h"
#include "quon/core/containers/CEmptyEnum.h"
#include "quon/core/containers/CMultiEnum.h"
#include "quon/core/errors/CEndOfEnumError.h"
#include "quon/core/errors/CInvalidObjectStateError.h"
#include "quon/core/localizer/IStringLocalizer.h"
#include "quon/core/localizer/Localize.h"
#include "quon/text/IString.h"
#include "tests/quon/core/containers/Items.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::arrayOf;
using testing_support::CaseLabel;
using testing_support::drain;
using testing_support::wide;
using testing_support::World;

// An enumeration of unknown length over an array's elements.
class CUncounted : public CObject, public virtual IEnum {
 public:
  explicit CUncounted(P<IEnum> inner) : inner_(std::move(inner)) {}
  bool hasMore() override { return inner_->hasMore(); }
  // A count of -1 stands for an unknown length, while hasMore and next still walk the inner
  // elements as usual.
  int getCount() override { return -1; }
  P<IBase> next() override { return inner_->next(); }
  PC<IBase> nextConst() override { return inner_->nextConst(); }
  void reset() override { inner_->reset(); }

 private:
  P<IEnum> inner_;
};

TEST(CEmptyEnumTest, IsAlwaysAtItsEnd) {
  P<CEmptyEnum> empty = CEmptyEnum::create();
  empty->reset();
  EXPECT_FALSE(empty->hasMore());
  EXPECT_EQ(0, empty->getCount());
  EXPECT_THROW(empty->next(), CEndOfEnumError);
  EXPECT_THROW(empty->nextConst(), CEndOfEnumError);
}

TEST(CMultiEnumTest, ChainsItsSubEnumerations) {
  World w;
  P<CMultiEnum> all = CMultiEnum::create();
  // The array and its enumeration are temporaries that let go at the end of this statement, so the
  // chain must hold its own reference for the reads further down.
  all->addEnum(arrayOf(w, "a,b")->getEnum().get());
  all->addEnum(createArray()->getEnum().get());
  all->addEnum(arrayOf(w, "c,d,e")->getEnum().get());
  // The counts add up as 2 + 0 + 3; the empty part in the middle must not end the walk early
  // either.
  EXPECT_EQ(5, all->getCount());
  EXPECT_EQ(w["a"], all->next().get());
  EXPECT_EQ(w["b"], all->nextConst().get());
  EXPECT_EQ("c,d,e", drain(*all));
  EXPECT_THROW(all->next(), CEndOfEnumError);
  // Resetting the chain does not make the five elements readable again.
  all->reset();  // the sub-enumerations were read to their end
  EXPECT_FALSE(all->hasMore());

  P<CMultiEnum> unknown = CMultiEnum::create();
  unknown->addEnum(arrayOf(w, "a")->getEnum().get());
  unknown->addEnum(P<IEnum>::adopt(new CUncounted(arrayOf(w, "b")->getEnum())).get());
  unknown->addEnum(arrayOf(w, "c")->getEnum().get());
  // One unknown part makes the whole count unknown: plain addition of 1, -1 and 1 would give 1.
  EXPECT_EQ(-1, unknown->getCount());
  EXPECT_EQ("a,b,c", drain(*unknown));

  P<CConstMultiEnum> none = CConstMultiEnum::create();
  EXPECT_FALSE(none->hasMore());
  EXPECT_EQ(0, none->getCount());
  EXPECT_THROW(none->nextConst(), CEndOfEnumError);
}

// addEnum after any enumeration call raises the error with its class's
// keyed text.
TEST(CMultiEnumTest, AddAfterEnumerationBeganIsRefused) {
  // The calls take IConstEnum, so one table serves both chain classes. Both chains are empty here,
  // so the "next" row expects CEndOfEnumError, and even that failed read has to lock the chain.
  struct Operation {
    const char* name;
    std::function<void(IConstEnum&)> call;
  } operations[] = {
      {"getCount", [](IConstEnum& e) { e.getCount(); }},
      {"hasMore", [](IConstEnum& e) { e.hasMore(); }},
      {"next", [](IConstEnum& e) { EXPECT_THROW(e.nextConst(), CEndOfEnumError); }},
      {"reset", [](IConstEnum& e) { e.reset(); }},
  };
  const P<IStringLocalizer>& localizer = getStringLocalizer();
  localizer->setText(String("quon.CMultiEnum.addLocked"), String(L"multi locked"));
  localizer->setText(String("quon.CConstMultiEnum.addLocked"), String(L"const locked"));
  for (const Operation& op : operations) {
    CaseLabel label(op.name);
    // Each row needs new chains, since a lock left by an earlier row would hide an operation that
    // does not lock.
    P<CMultiEnum> multi = CMultiEnum::create();
    P<CConstMultiEnum> constMulti = CConstMultiEnum::create();
    op.call(*multi);
    op.call(*constMulti);
    try {
      multi->addEnum(CEmptyEnum::create().get());
      ADD_FAILURE() << "no error";
    } catch (const CInvalidObjectStateError& error) {
      EXPECT_EQ(L"multi locked", wide(error.getReason()));
      EXPECT_EQ(static_cast<IBase*>(multi.get()), error.getObject());
    }
    try {
      constMulti->addEnum(CEmptyEnum::create().get());
      ADD_FAILURE() << "no error";
    } catch (const CInvalidObjectStateError& error) {
      EXPECT_EQ(L"const locked", wide(error.getReason()));
    }
    EXPECT_EQ(0, multi->getCount());  // the chain is unchanged
  }
  // With the keyed texts gone, the same refusal has to fall back to the message built into the
  // class.
  localizer->clear();
  try {
    P<CMultiEnum> multi = CMultiEnum::create();
    multi->hasMore();
    multi->addEnum(CEmptyEnum::create().get());
    ADD_FAILURE() << "no error";
  } catch (const CInvalidObjectStateError& error) {
    EXPECT_EQ(
        L"No more sub enums can be added to a multi enum after one of its IEnum methods "
        L"has been called.",
        wide(error.getReason()));
  }
}

}  // namespace
}  // namespace quon
