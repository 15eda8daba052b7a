#include "quon/win32/time/TimeManager.h"

#include "quon/core/Singleton.h"
#include "quon/win32/time/CTimeManager.h"

namespace quon {

namespace {

P<ITimeManager> makeTimeManager() { return P<ITimeManager>::adopt(new win32::CTimeManager); }

}  // namespace

const P<ITimeManager>& getTimeManager() {
  return getSingleton<ITimeManager, &makeTimeManager>();
}

}  // namespace quon
