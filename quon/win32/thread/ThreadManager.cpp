#include "quon/win32/thread/ThreadManager.h"

#include "quon/core/Singleton.h"
#include "quon/win32/thread/CThreadManager.h"

namespace quon {

namespace {

P<IThreadManager> makeThreadManager() {
  return P<IThreadManager>::adopt(new win32::CThreadManager);
}

}  // namespace

const P<IThreadManager>& getThreadManager() {
  return getSingleton<IThreadManager, &makeThreadManager>();
}

}  // namespace quon
