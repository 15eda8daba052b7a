#include "quon/win32/system/CSystem.h"

#include <mmsystem.h>

#include <cstdlib>
#include <vector>

#include "quon/core/Check.h"
#include "quon/core/MutexLock.h"
#include "quon/core/MutexUnlock.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/containers/IArray.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/errors/CNoSuchObjectError.h"
#include "quon/core/localizer/Localize.h"
#include "quon/core/workers/IAction.h"
#include "quon/core/workers/IWorkLoopListener.h"
#include "quon/text/uri/IURI.h"
#include "quon/win32/WinVersion.h"
#include "quon/win32/info/CDisplayInformation.h"
#include "quon/win32/info/CFileInformation.h"
#include "quon/win32/info/CProcessorInformation.h"
#include "quon/win32/info/IDisplayInformation.h"
#include "quon/win32/info/IFileInformation.h"
#include "quon/win32/info/IProcessorInformation.h"
#include "quon/win32/internal/BindExport.h"
#include "quon/win32/path/IPathes.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/system/IdleCallbackNode.h"
#include "quon/win32/time/CFileTimes.h"
#include "quon/win32/time/TimeManager.h"

namespace quon {
namespace win32 {

namespace {

// The module file name's first buffer, in characters.
constexpr DWORD kModuleNameBuffer = 1000;

// Marks the calling thread as running a worker step for the scope, so that
// a tick reaching the same thread meanwhile is dropped; restores the mark
// it found, also while an exception unwinds. Used under the system mutex.
class StepMark {
 public:
  // Keeping the previous value matters when doWork is called directly from inside a step: the
  // inner mark then puts back the outer step's thread id instead of 0, and ticks stay blocked
  // until the outer step ends.
  explicit StepMark(DWORD& thread) : thread_(thread), previous_(thread) {
    thread_ = GetCurrentThreadId();
  }
  StepMark(const StepMark&) = delete;
  StepMark& operator=(const StepMark&) = delete;
  ~StepMark() { thread_ = previous_; }

 private:
  DWORD& thread_;
  DWORD previous_;
};

}  // namespace

CSystem::CSystem()
    : CSystem(String(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders")) {}

CSystem::CSystem(const String& shellFoldersKey)
    : userNameFunction_(nullptr),
      shell32Version_(-1),
      shlwapiVersion_(-1),
      comctl32Version_(-1),
      quitRequested_(false),
      quitCode_(0),
      actions_(CArray::create()),
      lineSeparator_(L"\r\n"),
      shellFoldersKey_(shellFoldersKey),
      idleCallbacks_(nullptr),
      stepThread_(0) {
  pathes_ = getPathes();
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  if (isWinVersionAtLeast(5, 0, kNever, kNever)) {
    internal::bindExport(userNameFunction_, LoadLibraryA("secur32.dll"), "GetUserNameExW");
  }
  resetMessageWindow(true);
  std::srand(timeGetTime());
  std::vector<wchar_t> buffer;
  DWORD length = 0;
  for (DWORD size = kModuleNameBuffer;; size *= 2) {
    buffer.resize(size + 1);
    length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length < size) break;
  }
  moduleURI_ = pathToURI(String::copyWideChars(buffer.data(), static_cast<int>(length)));
}

CSystem::~CSystem() {
  // The head moves on before the node's reference is released, so code run by that release finds a
  // list without the dying node.
  while (IdleCallbackNode* node = idleCallbacks_) {
    idleCallbacks_ = node->next;
    if (node->counted && node->keepAlive) node->keepAlive->release();
    delete node;
  }
  lineSeparator_ = String();
  moduleURI_ = nullptr;
  actions_ = nullptr;
  subSystems_.clear(String());
  messageWindow_ = nullptr;
  timer_ = nullptr;
  pathes_ = nullptr;
}

// Workers and the worker step.

void CSystem::doWork() {
  MutexLock lock(mutex_);
  StepMark mark(stepThread_);
  runWorkers();
  int handled = 0;
  {
    MutexUnlock unlocked(mutex_);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ++handled;
      if (message.message == WM_QUIT) quit();
      if (!preTranslateMessage(&message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
  }
  // Again after the drain: a long message must not leave the step's time old.
  setLastWorkTime(getTimeManager()->nowMillis());
  while (actions_->getCount() > 0) {
    P<IAction> action(dynamic_cast<IAction*>(actions_->get(0)));
    actions_->removeAt(0);
    {
      MutexUnlock unlocked(mutex_);
      if (action) action->run();
    }
    ++handled;
  }
  if (handled > 0) callIdleCallbacks();
}

void CSystem::runWorkers() {
  // Under the system mutex, released only around each worker's own call, so
  // that other threads may add and remove workers meanwhile without racing
  // the walk: an index past the count after a call is skipped.
  setLastWorkTime(getTimeManager()->nowMillis());
  for (int i = getWorkerCount() - 1; i >= 0; --i) {
    if (i >= getWorkerCount()) continue;
    PFrail<IWorker> worker = getWorker(i);
    if (!worker) continue;
    MutexUnlock unlocked(mutex_);
    worker->doWork();
  }
}

void CSystem::callIdleCallbacks() {
  for (IdleCallbackNode* node = idleCallbacks_; node;) {
    // Read before the call, so that a callback may unlink and free its own node.
    IdleCallbackNode* next = node->next;
    node->callback(node->userData);
    node = next;
  }
}

void CSystem::onTimer(CWindowTimer*) {
  {
    // The lock covers only the reading of the mark and ends before doWork takes the mutex itself.
    MutexLock lock(mutex_);
    // Mend: the step's own drain, or a worker's modal loop, would run a
    // further step inside this one, as the plain steps allow, one level
    // deeper on every tick that comes while the workers take longer than
    // the interval.
    if (stepThread_ == GetCurrentThreadId()) return;
  }
  doWork();
}

std::int64_t CSystem::getLastWorkTime() {
  MutexLock lock(mutex_);
  return CWorkerManager::getLastWorkTime();
}

int CSystem::getInterval() {
  MutexLock lock(mutex_);
  return CWorkerManager::getInterval();
}

void CSystem::attachManager(IWorkerManager* manager) {
  MutexLock lock(mutex_);
  CWorkerManager::attachManager(manager);
}

void CSystem::detachManager(IWorkerManager* manager) {
  MutexLock lock(mutex_);
  CWorkerManager::detachManager(manager);
}

void CSystem::addWorker(IWorker* worker) {
  MutexLock lock(mutex_);
  CWorkerManager::addWorker(worker);
}

void CSystem::addOwnedWorker(IWorker* worker) {
  MutexLock lock(mutex_);
  CWorkerManager::addOwnedWorker(worker);
}

void CSystem::removeWorker(IWorker* worker) {
  MutexLock lock(mutex_);
  CWorkerManager::removeWorker(worker);
}

void CSystem::workerChanged(IWorker* worker) {
  MutexLock lock(mutex_);
  CWorkerManager::workerChanged(worker);
  if (timer_) timer_->setInterval(timerInterval());
}

// Asks the base class directly because workerChanged already holds the mutex. A negative interval
// also becomes 20, and 250 stays 250.
int CSystem::timerInterval() {
  int interval = CWorkerManager::getInterval();
  if (interval == 0) return 100;
  if (interval < 20) return 20;
  return interval;
}

bool CSystem::preTranslateMessage(MSG* message) {
  for (int i = messageHandlers_.getCount() - 1; i >= 0; --i) {
    if (i >= messageHandlers_.getCount()) continue;
    PFrail<IWin32SystemMessageHandler> handler = messageHandlers_.get(i);
    // The first handler that answers true ends the walk; those at lower indexes do not see the
    // message.
    if (handler && handler->preTranslateMessage(message)) return true;
  }
  return false;
}

// The loops.

void CSystem::handleRetrievedMessage(BOOL result, MSG& message) {
  // On -1 GetMessageW has failed and the message holds nothing to dispatch.
  if (result == -1) return;
  if (preTranslateMessage(&message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  if (result == 0) quit();
}

void CSystem::runMainLoop() {
  MutexLock lock(mutex_);
  while (!quitRequested_) {
    // Sampled once per round: a listener added while the loop waits in GetMessageW counts only
    // after the next message.
    const bool idleWork = idleCallbacks_ || workLoopListeners_.getCount() > 0;
    // Lasts to the end of the round, also through continue, so the loop condition reads the quit
    // flag under the mutex again.
    MutexUnlock unlocked(mutex_);
    MSG message;
    if (!idleWork) {
      handleRetrievedMessage(GetMessageW(&message, nullptr, 0, 0), message);
      continue;
    }
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) quit();
      if (!preTranslateMessage(&message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      continue;
    }
    {
      MutexLock idle(mutex_);
      callIdleCallbacks();
      for (int i = 0; i < workLoopListeners_.getCount(); ++i) {
        if (PFrail<IWorkLoopListener> listener = workLoopListeners_.get(i)) listener->onIdle();
      }
    }
    // Idle work runs once each time the queue is found empty; waiting here keeps the loop from
    // spinning until the next message.
    handleRetrievedMessage(GetMessageW(&message, nullptr, 0, 0), message);
  }
}

void CSystem::processNextMessage() {
  MSG message;
  handleRetrievedMessage(GetMessageW(&message, nullptr, 0, 0), message);
}

void CSystem::postAction(IAction* action) {
  MutexLock lock(mutex_);
  // Only queues the action and wakes nothing: it runs in the next worker step, or in the current
  // one if that is still emptying the queue.
  actions_->add(action);
}

void CSystem::quit() {
  MutexLock lock(mutex_);
  // Set before the message is posted, so the loop it wakes finds the flag. Without a message
  // window only the flag is set.
  quitRequested_ = true;
  if (messageWindow_) messageWindow_->postMessage(kQuitMessage, 0, 0);
}

bool CSystem::isQuitRequested() {
  MutexLock lock(mutex_);
  return quitRequested_;
}

void CSystem::setQuitCode(int code) {
  MutexLock lock(mutex_);
  quitCode_ = code;
}

int CSystem::getQuitCode() {
  MutexLock lock(mutex_);
  return quitCode_;
}

// Hands out the address of the list head, so callers link their nodes in themselves. Nodes still
// linked at destruction are deleted there and must come from new.
IdleCallbackNode** CSystem::getCallbackList() { return &idleCallbacks_; }

void CSystem::resetMessageWindow(bool renew) {
  if (!renew) {
    // Only the window is let go; the timer object is stopped but kept, so its handle and interval
    // can still be asked for.
    messageWindow_ = nullptr;
    if (timer_) timer_->stop();
    return;
  }
  // The window comes first because the timer is built on its handle. If making it throws, the
  // previous window stays in place.
  messageWindow_ = P<CMessageWindow>::adopt(new CMessageWindow(nullptr));
  timer_ = P<CWindowTimer>::adopt(new CWindowTimer(messageWindow_->getHandle(), 0));
  timer_->addTimerListener(this);
  timer_->setInterval(timerInterval());
  timer_->start();
}

void CSystem::addWorkLoopListener(IWorkLoopListener* listener) { workLoopListeners_.add(listener); }

void CSystem::addOwnedWorkLoopListener(IWorkLoopListener* listener) {
  workLoopListeners_.addStrong(listener);
}

bool CSystem::removeWorkLoopListener(IWorkLoopListener* listener) {
  return workLoopListeners_.remove(listener);
}

HWND CSystem::getMessageWindowHandle() const {
  return messageWindow_ ? messageWindow_->getHandle() : nullptr;
}

HWND CSystem::getTimerWindowHandle() const { return timer_ ? timer_->getHandle() : nullptr; }

int CSystem::getTimerInterval() const { return timer_ ? timer_->getInterval() : 0; }

// Sub-systems.

void CSystem::registerSubSystem(const String& type, IBase* object) {
  MutexLock lock(mutex_);
  subSystems_.add(type, object);
}

bool CSystem::unregisterSubSystem(const String& type, IBase* object) {
  MutexLock lock(mutex_);
  return subSystems_.remove(type, object);
}

P<IBase> CSystem::findSubSystem(const String& type) {
  MutexLock lock(mutex_);
  P<IEnum> objects = subSystems_.getEnum(type);
  // Several objects may share a type; the first one enumerated is the answer, and null when there
  // is none.
  return objects->hasMore() ? objects->next() : P<IBase>();
}

P<IBase> CSystem::getSubSystem(const String& type) {
  // The mutex is free again once this returns, so the error text is localized without holding it.
  P<IBase> object = findSubSystem(type);
  if (!object) {
    throw CNoSuchObjectError(
        localize("quon.win32.CSystem.NoSuchSubSystem", L"No sub system of type %TYPE% was found.")
            .replace(String(L"%TYPE%"), type));
  }
  return object;
}

P<IEnum> CSystem::enumSubSystems(const String& type) {
  MutexLock lock(mutex_);
  return subSystems_.getEnum(type);
}

// Makers.

P<IFileTimes> CSystem::createFileTimes(const IURI* uri) {
  QUON_DCHECK(uri);
  return P<IFileTimes>::adopt(new CFileTimes(uri));
}

P<IProcessorInformation> CSystem::createProcessorInformation() {
  return P<IProcessorInformation>::adopt(new CProcessorInformation());
}

P<IFileInformation> CSystem::createFileInformation(const IURI* uri) {
  QUON_DCHECK(uri);
  return P<IFileInformation>::adopt(new CFileInformation(uri));
}

P<IArray> CSystem::getDisplays() {
  P<IArray> displays = createArray();
  DISPLAY_DEVICEW device;
  ZeroMemory(&device, sizeof(device));
  // EnumDisplayDevicesW needs the structure's size set before the call and fails without it.
  device.cb = sizeof(device);
  for (DWORD number = 0;
       EnumDisplayDevicesW(nullptr, number, &device, EDD_GET_DEVICE_INTERFACE_NAME); ++number) {
    // Adapters outside the desktop are passed over, but the number still advances, so the result's
    // indexes can differ from the device numbers.
    if ((device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) != 0) {
      displays->add(P<IDisplayInformation>::adopt(new CDisplayInformation(device)).get());
    }
  }
  return displays;
}

}  // namespace win32
}  // namespace quon
