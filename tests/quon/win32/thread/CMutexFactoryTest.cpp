#include "quon/win32/thread/CMutexFactory.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "quon/core/P.h"
#include "quon/text/String.h"
#include "quon/win32/thread/CGlobalMutexImpl.h"
#include "quon/win32/thread/CMutexImpl.h"
#include "tests/support/Owners.h"

namespace quon {
namespace win32 {
namespace {

TEST(CMutexFactoryTest, MakesCriticalSectionsAndNamedKernelMutexes) {
  CMutexFactory factory;
  P<IMutex> plain = factory.createMutex();
  P<IMutex> other = factory.createMutex();
  EXPECT_NE(dynamic_cast<CMutexImpl*>(plain.get()), nullptr);
  EXPECT_NE(plain.get(), other.get()) << "a new lock each time";

  const std::wstring name = L"quon-win32-factory-test-" + std::to_wstring(GetCurrentProcessId());
  P<IMutex> named = factory.createGlobalMutex(String::copyWide(name.c_str()));
  EXPECT_NE(dynamic_cast<CGlobalMutexImpl*>(named.get()), nullptr);
  // The kernel object exists under that name while the lock lives.
  const testing_support::OwnedHandle opened(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()));
  EXPECT_NE(opened, nullptr);
}

}  // namespace
}  // namespace win32
}  // namespace quon
