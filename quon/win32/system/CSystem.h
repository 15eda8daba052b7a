#ifndef QUON_WIN32_SYSTEM_CSYSTEM_H
#define QUON_WIN32_SYSTEM_CSYSTEM_H

#include <windows.h>

#include "quon/core/Mutex.h"
#include "quon/core/containers/CPartitionedBucket.h"
#include "quon/core/containers/TFrailArray.h"
#include "quon/core/workers/CWorkerManager.h"
#include "quon/win32/system/IWin32System.h"
#include "quon/win32/window/CMessageWindow.h"
#include "quon/win32/window/CWindowTimer.h"

namespace quon {

class IPathes;

namespace win32 {

// The library's system object (see ISystem and IWin32System). It is its
// own worker manager: workers registered with it, and the workers of a
// manager registered with it, run in its worker step, which its window
// timer starts on the owning thread.
//
// Its mutex guards the loop state, the workers and the sub-system registry;
// it is let go around every call out (workers, actions, dispatched
// messages) and taken and released through scoped objects, so an error
// thrown by a worker, an action, a listener or a callback leaves it as it
// was.
//
// Construction raises CError "Error creating window." when no window can be
// made (under Wine: no X display); the accessor then tries again next time.
class CSystem : public CWorkerManager,
                public virtual IWin32System,
                public virtual CWindowTimer::ITimerListener {
 public:
  // The quit message: it only wakes a loop waiting in GetMessageW.
  static constexpr UINT kQuitMessage = WM_USER + 333;

  // Reads the Shell Folders values of the running user.
  CSystem();
  // Reads them from |shellFoldersKey| below HKEY_CURRENT_USER instead, for a
  // test that points the lookup at a key of its own.
  explicit CSystem(const String& shellFoldersKey);
  ~CSystem() override;
  CSystem(const CSystem&) = delete;
  CSystem& operator=(const CSystem&) = delete;

  // IWorker and IWorkerManager, under the mutex (CSystem.cpp). doWork is the
  // worker step: the workers (last to first), the thread's message queue
  // drained, the queued actions in order, then the idle callbacks when a
  // message or action was handled. A tick that comes while a step runs on the
  // same thread (from the step's own drain or a worker's modal loop) is
  // dropped.
  void doWork() override;
  std::int64_t getLastWorkTime() override;
  int getInterval() override;
  void attachManager(IWorkerManager* manager) override;
  void detachManager(IWorkerManager* manager) override;
  void addWorker(IWorker* worker) override;
  void addOwnedWorker(IWorker* worker) override;
  void removeWorker(IWorker* worker) override;
  // Re-times the window timer: the interval of the workers, 0 taken as
  // 100 ms and 1 to 19 as 20 ms. Adding and removing workers do not.
  void workerChanged(IWorker* worker) override;

  // The message handlers' answer, last to first; false without handlers
  // (CSystem.cpp).
  virtual bool preTranslateMessage(MSG* message);

  // CWindowTimer::ITimerListener: runs the worker step (CSystem.cpp).
  void onTimer(CWindowTimer* timer) override;

  // ISystem: the loop, actions, idle callbacks, work-loop listeners and the
  // message window (CSystem.cpp).
  void runMainLoop() override;
  void processNextMessage() override;
  void postAction(IAction* action) override;
  void quit() override;
  bool isQuitRequested() override;
  void setQuitCode(int code) override;
  int getQuitCode() override;
  IdleCallbackNode** getCallbackList() override;
  void resetMessageWindow(bool renew) override;
  void addWorkLoopListener(IWorkLoopListener* listener) override;
  void addOwnedWorkLoopListener(IWorkLoopListener* listener) override;
  bool removeWorkLoopListener(IWorkLoopListener* listener) override;

  // ISystem: sub-systems and the makers of information objects (CSystem.cpp).
  void registerSubSystem(const String& type, IBase* object) override;
  bool unregisterSubSystem(const String& type, IBase* object) override;
  P<IBase> getSubSystem(const String& type) override;
  P<IBase> findSubSystem(const String& type) override;
  P<IEnum> enumSubSystems(const String& type) override;
  P<IFileTimes> createFileTimes(const IURI* uri) override;
  P<IProcessorInformation> createProcessorInformation() override;
  P<IFileInformation> createFileInformation(const IURI* uri) override;
  P<IArray> getDisplays() override;

  // ISystem: the process, the operating system and the user, special folders,
  // programs, tests of files and the URI-path conversion (CSystemServices.cpp).
  std::uint32_t getProcessId() override;
  String getOSName() override;
  OSVersionInfo getOSVersion() override;
  void getMemoryStatus(MemoryStatus& status) override;
  int getProcessorCount() override;
  bool isTouchInputReady() override;
  String getUserName() override;
  void openURI(const IURI* uri) override;
  P<IURI> getAssociatedProgram(const IURI* uri) override;
  P<IURI> getModuleURI() override;
  P<IURI> getAbsolutePath() override;
  P<IURI> getWindowsFolder() override;
  P<IURI> getTempFolder() override;
  P<IURI> getLocalAppDataFolder() override;
  P<IURI> getDesktopFolder() override;
  P<IURI> getDocumentsFolder(int kind) override;
  P<IURI> getSpecialFolderShellURI(int kind) override;
  String getLineSeparator() override;
  bool exists(const IURI* uri) override;
  bool folderExists(const IURI* uri) override;
  std::int64_t getFileSize(const IURI* uri) override;
  String uriToPath(const IURI* uri, UriPathFallback fallback) override;
  P<IURI> pathToURI(const String& path) override;

  // ISystem: file operations (CSystemFiles.cpp).
  P<IURI> createTempFile(const String& prefix, const String& suffix) override;
  P<IURI> createUniqueFile(const IURI* folder, const String& prefix, const String& suffix) override;
  P<IURI> createTempFolder(const String& prefix, const String& suffix) override;
  P<IURI> createUniqueFolder(const IURI* folder, const String& prefix,
                             const String& suffix) override;
  void moveFile(const IURI* source, const IURI* destination, bool overwrite) override;
  void moveFolder(const IURI* source, const IURI* destination, bool overwrite) override;
  void copyFile(const IURI* source, const IURI* destination, bool overwrite) override;
  P<IURI> copyFileUnique(const IURI* folder, const IURI* source,
                         ICopyProgressListener* listener) override;
  bool deleteFile(const IURI* uri) override;
  bool deleteFileViaShell(const IURI* uri) override;
  bool deleteFolder(const IURI* uri) override;
  bool deleteFolderRecursively(const IURI* uri) override;
  bool deleteFolderViaShell(const IURI* uri) override;
  void createFolder(const IURI* uri, bool failIfExists) override;

  // IWin32System: versions of the system's libraries and of Windows,
  // item-ID lists and the shell's folders (CSystemShell.cpp).
  int getDllVersion(const String& name) override;
  int getShell32Version() override;
  int getShlwapiVersion() override;
  int getComctl32Version() override;
  bool isShell32VersionAtLeast(unsigned major, unsigned minor) override;
  bool isShlwapiVersionAtLeast(unsigned major, unsigned minor) override;
  bool isComctl32VersionAtLeast(unsigned major, unsigned minor) override;
  LPITEMIDLIST splitItemIDList(LPCITEMIDLIST list, LPITEMIDLIST* last) override;
  void* bindToParent(LPCITEMIDLIST list, REFIID iid, LPITEMIDLIST* last) override;
  void* bindToObject(LPCITEMIDLIST list, REFIID iid) override;
  void* getUIObjectOf(LPCITEMIDLIST list, REFIID iid, HWND owner) override;
  LPITEMIDLIST getLinkTarget(LPCITEMIDLIST list, NotShortcut notShortcut) override;
  IShellFolder* getDesktopShellFolder() override;
  String itemIDListToPath(LPCITEMIDLIST list, Shortcuts shortcuts) override;
  P<IURI> itemIDListToURI(LPCITEMIDLIST list, Shortcuts shortcuts) override;
  LPITEMIDLIST copyItemIDList(LPCITEMIDLIST list) override;
  void freeItemIDList(LPITEMIDLIST list) override;
  LPITEMIDLIST allocItemIDList(int size) override;
  bool isWinNT() override;
  bool isWin2000Or98() override;
  bool isWin2000OrME() override;
  bool isWin2000() override;
  bool isWinXPExactly() override;
  bool isWinXP() override;
  bool isWinVista() override;
  bool isWin7() override;
  bool isWin8() override;
  P<IURI> getSpecialFolderPath(int csidl) override;

  // The message window's and the window timer's handles (null without), and
  // the window timer's interval in milliseconds (CSystem.cpp).
  HWND getMessageWindowHandle() const;
  HWND getTimerWindowHandle() const;
  int getTimerInterval() const;

 private:
  // File operations (CSystemFiles.cpp).
  enum class ItemKind { kFile, kFolder };
  void moveItem(const IURI* source, const IURI* destination, bool overwrite, ItemKind kind);
  bool deleteViaShell(const IURI* uri, ItemKind kind);
  // The Windows path a delete works on: empty for a URI of another scheme
  // and for one that converts to no path.
  std::wstring deletionPath(const IURI* uri);
  // The shell's result code of deleting |path| (0: success).
  int shellDelete(const std::wstring& path);

  // Folders (CSystemServices.cpp). The Shell Folders value |name|, or the
  // null string.
  String lookUpShellFolder(const String& name);
  // The root of the first fixed drive, or null.
  P<IURI> getFirstFixedDrive();
  // |path| with a final "\" (unless it ends with "\" or "/") as a URI.
  P<IURI> folderURI(String path);
  // Versions (CSystemShell.cpp). The version of the library |name|, asked
  // once and kept in |cache| (-1: not asked yet; 0 is kept as 4.0).
  int cachedDllVersion(int& cache, const wchar_t* name);

  // The loop and the worker step (CSystem.cpp). The worker interval under
  // the timer rule.
  int timerInterval();
  // Handles one message that GetMessageW answered |result| for.
  void handleRetrievedMessage(BOOL result, MSG& message);
  void callIdleCallbacks();
  // Releases the mutex around a walk of the workers.
  void runWorkers();

  P<IPathes> pathes_;
  P<CWindowTimer> timer_;
  TFrailArray<IWin32SystemMessageHandler> messageHandlers_;
  TFrailArray<IWorkLoopListener> workLoopListeners_;
  P<CMessageWindow> messageWindow_;
  // GetUserNameExW of secur32, or null.
  BOOLEAN(WINAPI* userNameFunction_)(int, LPWSTR, PULONG);
  int shell32Version_;
  int shlwapiVersion_;
  int comctl32Version_;
  Mutex mutex_;
  CPartitionedBucket subSystems_;
  bool quitRequested_;
  int quitCode_;
  P<IArray> actions_;
  P<IURI> moduleURI_;
  String lineSeparator_;
  // Where the Shell Folders lookup reads, below HKEY_CURRENT_USER.
  String shellFoldersKey_;
  IdleCallbackNode* idleCallbacks_;
  // The thread whose worker step is running, or 0; guarded by the mutex.
  DWORD stepThread_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_CSYSTEM_H
