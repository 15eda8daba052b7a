// The Windows classes that the core's accessors make by default.
#include "quon/core/ServiceBindings.h"

#include <gtest/gtest.h>

#include "quon/core/IMutexFactory.h"
#include "quon/core/ISimpleThreadLocalStorageFactory.h"
#include "quon/core/MutexFactory.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/win32/thread/CMutexFactory.h"
#include "quon/win32/thread/CSimpleThreadLocalStorageFactory.h"

namespace quon {
namespace {

TEST(ServiceBindingsTest, AccessorsMakeTheWindowsClasses) {
  EXPECT_NE(dynamic_cast<win32::CMutexFactory*>(getMutexFactory().get()), nullptr);
  EXPECT_NE(dynamic_cast<win32::CSimpleThreadLocalStorageFactory*>(
                getSimpleThreadLocalStorageFactory().get()),
            nullptr);
  // Each binding makes a new object.
  P<IMutexFactory> made = internal::makeDefaultMutexFactory();
  EXPECT_NE(made.get(), getMutexFactory().get());
  EXPECT_NE(dynamic_cast<win32::CMutexFactory*>(made.get()), nullptr);
}

}  // namespace
}  // namespace quon
