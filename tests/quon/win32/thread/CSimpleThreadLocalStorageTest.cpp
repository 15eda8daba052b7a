#include "quon/win32/thread/CSimpleThreadLocalStorage.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "quon/core/errors/CError.h"

namespace quon {
namespace win32 {
namespace {

// Every native index the process can still get, freed again when it goes.
class AllIndices {
 public:
  AllIndices() {
    // More than any system has; a system without a limit ends the loop.
    for (int i = 0; i < 100000; ++i) {
      const DWORD index = TlsAlloc();
      if (index == TLS_OUT_OF_INDEXES) {
        exhausted_ = true;
        return;
      }
      taken_.push_back(index);
    }
  }
  ~AllIndices() {
    for (DWORD index : taken_) TlsFree(index);
  }
  AllIndices(const AllIndices&) = delete;
  AllIndices& operator=(const AllIndices&) = delete;

  bool isExhausted() const { return exhausted_; }
  bool isEmpty() const { return taken_.empty(); }
  // Gives one index back to the system.
  void freeOne() {
    TlsFree(taken_.back());
    taken_.pop_back();
  }

 private:
  std::vector<DWORD> taken_;
  bool exhausted_ = false;
};

TEST(CSimpleThreadLocalStorageTest, EachThreadSeesItsOwnValue) {
  CSimpleThreadLocalStorage slot;
  int mine = 0;
  slot.setValue(&mine);
  void* seenElsewhere = &mine;
  std::thread([&] { seenElsewhere = slot.getValue(); }).join();
  EXPECT_EQ(nullptr, seenElsewhere);
  EXPECT_EQ(&mine, slot.getValue());
}

TEST(CSimpleThreadLocalStorageTest, NoIndexLeftRaisesInsteadOfUsingAnInvalidOne) {
  // The run time keeps its own per-thread state for a raised error, made
  // on first use: made now, before the indices run out.
  try {
    throw CError(String("warm-up"), String());
  } catch (const CError&) {
  }
  AllIndices all;
  ASSERT_TRUE(all.isExhausted());
  ASSERT_FALSE(all.isEmpty());
  bool raised = false;
  try {
    CSimpleThreadLocalStorage slot;
  } catch (const CError& error) {
    raised = true;
    EXPECT_TRUE(error.getDescription()->startsWith(L"Error allocating a thread-local index (", 0));
  }
  EXPECT_TRUE(raised);
  // With one index back the slot is made and works.
  all.freeOne();
  CSimpleThreadLocalStorage slot;
  int value = 0;
  slot.setValue(&value);
  EXPECT_EQ(&value, slot.getValue());
}

}  // namespace
}  // namespace win32
}  // namespace quon
