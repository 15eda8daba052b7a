#include "quon/win32/internal/TaskMemory.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <functional>

#include "tests/support/CaseLabel.h"
#include "tests/support/Com.h"
#include "tests/support/TaskMemorySpy.h"

namespace quon {
namespace win32 {
namespace internal {
namespace {

using testing_support::CaseLabel;
using testing_support::ScopedTaskMemorySpy;

// Makes one block of 16 bytes.
using Allocate = std::function<char*()>;

TEST(TaskMemoryTest, EachOwnerFreesItsBlockOnceWithItsAllocator) {
  testing_support::ComOnThisThread com;
  const TComPtr<IMalloc> shell = shellAllocator();
  ASSERT_TRUE(shell);
  const Allocate task = [] { return static_cast<char*>(CoTaskMemAlloc(16)); };
  const Allocate fromShell = [&shell] { return static_cast<char*>(shell->Alloc(16)); };
  struct Case {
    const char* name;
    const Allocate& allocate;
    // Uses blocks of |allocate| under |spy|; every block is freed after.
    std::function<void(const Allocate& allocate, ScopedTaskMemorySpy& spy)> use;
    int made;
  };
  const Case cases[] = {
      {"task block held to the end", task,
       [](const Allocate& allocate, ScopedTaskMemorySpy&) { TaskMemory<char> held(allocate()); },
       1},
      {"task block replaced", task,
       [](const Allocate& allocate, ScopedTaskMemorySpy& spy) {
         TaskMemory<char> held(allocate());
         held.reset(allocate());
         EXPECT_EQ(spy.live(), 1);
       },
       2},
      {"task block received", task,
       [](const Allocate& allocate, ScopedTaskMemorySpy& spy) {
         TaskMemory<char> held(allocate());
         char** slot = held.receive();
         EXPECT_EQ(spy.live(), 0);
         *slot = allocate();
       },
       2},
      {"task block detached", task,
       [](const Allocate& allocate, ScopedTaskMemorySpy& spy) {
         char* block = nullptr;
         {
           TaskMemory<char> held(allocate());
           block = held.detach();
         }
         EXPECT_EQ(spy.live(), 1);
         const TaskMemory<char> retaken(block);
       },
       1},
      {"task block left by an exception", task,
       [](const Allocate& allocate, ScopedTaskMemorySpy&) {
         try {
           TaskMemory<char> held(allocate());
           throw 1;
         } catch (int) {
         }
       },
       1},
      {"shell block held to the end", fromShell,
       [](const Allocate& allocate, ScopedTaskMemorySpy&) { ShellMemory<char> held(allocate()); },
       1},
      {"shell block freed by call", fromShell,
       [](const Allocate& allocate, ScopedTaskMemorySpy&) { freeShellMemory(allocate()); }, 1},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ScopedTaskMemorySpy spy;
    ASSERT_TRUE(spy.registered());
    c.use(c.allocate, spy);
    EXPECT_EQ(spy.made(), c.made);
    EXPECT_EQ(spy.live(), 0);
  }
}

}  // namespace
}  // namespace internal
}  // namespace win32
}  // namespace quon
