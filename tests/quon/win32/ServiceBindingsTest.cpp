// The Windows classes that the service accessors make by default.
#include "quon/core/ServiceBindings.h"

#include <gtest/gtest.h>

#include "quon/core/IMutexFactory.h"
#include "quon/core/ISimpleThreadLocalStorageFactory.h"
#include "quon/core/MutexFactory.h"
#include "quon/core/ThreadLocalStorage.h"
#include "quon/core/stream/CStreamManager.h"
#include "quon/core/stream/StreamManager.h"
#include "quon/win32/filesystem/CFileSystemManager.h"
#include "quon/win32/filesystem/FileSystemManager.h"
#include "quon/win32/filetype/CFileTypesManager.h"
#include "quon/win32/filetype/FileTypesManager.h"
#include "quon/win32/icon/CIconFactory.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/path/CPathes.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/thread/CMutexFactory.h"
#include "quon/win32/thread/CSimpleThreadLocalStorageFactory.h"
#include "quon/win32/thread/CThreadManager.h"
#include "quon/win32/thread/ThreadManager.h"
#include "quon/win32/time/CTimeManager.h"
#include "quon/win32/time/TimeManager.h"
#include "tests/support/CaseLabel.h"

namespace quon {
namespace {

using testing_support::CaseLabel;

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

// The accessor's object and a new one made by |make| are both of class C.
template <class I, class C, P<I> (*make)(), const P<I>& (*accessor)()>
void expectBinding() {
  P<I> made = make();
  EXPECT_NE(dynamic_cast<C*>(made.get()), nullptr);
  EXPECT_NE(dynamic_cast<C*>(accessor().get()), nullptr);
  EXPECT_NE(made.get(), accessor().get());
}

// The system object is left out: it owns windows of the thread that makes
// it (CSystemTest covers its accessor).
TEST(ServiceBindingsTest, EveryAccessorHoldsWhatItsBindingMakes) {
  struct Case {
    const char* name;
    void (*expect)();
  } cases[] = {
      {"thread-local slots",
       &expectBinding<ISimpleThreadLocalStorageFactory, win32::CSimpleThreadLocalStorageFactory,
                      &internal::makeDefaultSimpleThreadLocalStorageFactory,
                      &getSimpleThreadLocalStorageFactory>},
      {"stream manager", &expectBinding<IStreamManager, CStreamManager,
                                        &internal::makeDefaultStreamManager, &getStreamManager>},
      {"thread manager", &expectBinding<IThreadManager, win32::CThreadManager,
                                        &internal::makeDefaultThreadManager, &getThreadManager>},
      {"path converter",
       &expectBinding<IPathes, win32::CPathes, &internal::makeDefaultPathes, &getPathes>},
      {"time manager", &expectBinding<ITimeManager, win32::CTimeManager,
                                      &internal::makeDefaultTimeManager, &getTimeManager>},
      {"file-system manager",
       &expectBinding<IFileSystemManager, CFileSystemManager,
                      &internal::makeDefaultFileSystemManager, &getFileSystemManager>},
      {"file-types manager",
       &expectBinding<IFileTypesManager, win32::CFileTypesManager,
                      &internal::makeDefaultFileTypesManager, &getFileTypesManager>},
      {"icon factory", &expectBinding<IIconFactory, win32::CIconFactory,
                                      &internal::makeDefaultIconFactory, &getIconFactory>},
  };
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    c.expect();
  }
}

}  // namespace
}  // namespace quon
