#ifndef QUON_WIN32_SYSTEM_ISYSTEM_H
#define QUON_WIN32_SYSTEM_ISYSTEM_H

#include <cstdint>

#include "quon/core/P.h"
#include "quon/core/SystemUriPath.h"
#include "quon/core/workers/IWorkerManager.h"
#include "quon/text/String.h"

namespace quon {

class IAction;
class IArray;
class ICopyProgressListener;
class IEnum;
class IFileInformation;
class IFileTimes;
class IProcessorInformation;
class IURI;
class IWorkLoopListener;
struct IdleCallbackNode;

// The running Windows version (GetVersionExW). The service-pack fields are
// 0 when the extended query fails.
struct OSVersionInfo {
  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
  std::uint32_t buildNumber = 0;
  std::uint32_t platformId = 0;
  std::uint32_t servicePackMajor = 0;
  std::uint32_t servicePackMinor = 0;
  bool isNT = false;
  String name;
};

// Memory figures in bytes (GlobalMemoryStatusEx).
struct MemoryStatus {
  std::uint64_t totalVirtual = 0;
  std::uint64_t availableVirtual = 0;
  std::uint64_t totalPhysical = 0;
  std::uint64_t availablePhysical = 0;
};

// The library's system object: facts about the machine and the process,
// well-known folders as URIs, path conversions, a registry of sub-systems,
// file operations, and the loop of the thread that owns it. It is a worker
// manager: its window timer runs the registered workers, then the actions
// other threads posted, on the owning thread.
//
// The owning thread is the one that first asks for the object (getSystem):
// its windows, its timer, the worker step and the main loop live there. An
// application makes the object on the thread that will run its loop before
// other threads use the library, or calls resetMessageWindow(true) on that
// thread.
//
// URIs handed in must not be null; "URI or null"
// results may be null.
class ISystem : public virtual IWorkerManager {
 public:
  virtual std::uint32_t getProcessId() = 0;
  // A text such as "Microsoft Windows 7 Professional Service Pack 1 (build
  // 7601), 64-bit"; never raises.
  virtual String getOSName() = 0;
  virtual OSVersionInfo getOSVersion() = 0;
  virtual void getMemoryStatus(MemoryStatus& status) = 0;
  virtual int getProcessorCount() = 0;
  virtual P<IProcessorInformation> createProcessorInformation() = 0;
  // The head of the idle-callback list, which callers link and unlink
  // themselves (see IdleCallbackNode).
  virtual IdleCallbackNode** getCallbackList() = 0;
  // Opens |uri| with the shell's program for it (another scheme passes as
  // its text); reports nothing.
  virtual void openURI(const IURI* uri) = 0;

  // Sub-systems: objects registered under type names that ignore letter
  // case. The same object may be registered twice.
  virtual void registerSubSystem(const String& type, IBase* object) = 0;
  // The null |type| removes the object from every type.
  virtual bool unregisterSubSystem(const String& type, IBase* object) = 0;
  // The first object of |type|; raises CNoSuchObjectError "No sub system
  // of type <type> was found." when there is none.
  virtual P<IBase> getSubSystem(const String& type) = 0;
  // As getSubSystem, but null when there is none.
  virtual P<IBase> findSubSystem(const String& type) = 0;
  // The objects of |type|; every object, type by type, for the null type.
  virtual P<IEnum> enumSubSystems(const String& type) = 0;

  // The running program file.
  virtual P<IURI> getModuleURI() = 0;
  // The program that opens the file |uri|, or null.
  virtual P<IURI> getAssociatedProgram(const IURI* uri) = 0;
  // Folders, each with a final "/", or null when none is found.
  virtual P<IURI> getLocalAppDataFolder() = 0;
  virtual P<IURI> getDesktopFolder() = 0;
  // The current folder; raises the Win32 error when it cannot be read.
  virtual P<IURI> getAbsolutePath() = 0;
  // "DOMAIN\user" on NT 5.0 and later, else the plain user name.
  virtual String getUserName() = 0;
  // Folder kinds: 0 and 4 documents, 1 music, 2 videos, 3 pictures, 5
  // start-up, 6 common pictures, 7 common videos, 8 the profile; any other
  // kind acts as 0 with one more try.
  virtual P<IURI> getDocumentsFolder(int kind) = 0;
  virtual P<IURI> getSpecialFolderShellURI(int kind) = 0;
  virtual P<IURI> getWindowsFolder() = 0;
  virtual P<IURI> getTempFolder() = 0;
  virtual P<IURI> createTempFile(const String& prefix, const String& suffix) = 0;
  // A new empty file named |prefix|, 8 random hexadecimal digits and
  // |suffix| inside |folder|, which is read as a folder also without a
  // final "/"; raises the Win32 error after 10000 failed attempts.
  virtual P<IURI> createUniqueFile(const IURI* folder, const String& prefix,
                                   const String& suffix) = 0;
  virtual P<IURI> createTempFolder(const String& prefix, const String& suffix) = 0;
  // As createUniqueFile, for a new folder; its URI ends with "/".
  virtual P<IURI> createUniqueFolder(const IURI* folder, const String& prefix,
                                     const String& suffix) = 0;
  // "\r\n".
  virtual String getLineSeparator() = 0;
  // Whether |uri| names a file that opens.
  virtual bool exists(const IURI* uri) = 0;
  // Whether |uri| names a folder; false for a file or another scheme.
  virtual bool folderExists(const IURI* uri) = 0;
  // The size of the file; CFileNotFoundError for the URI when there is no
  // file at its path (a name with "*" or "?" names none).
  virtual std::int64_t getFileSize(const IURI* uri) = 0;
  virtual P<IFileInformation> createFileInformation(const IURI* uri) = 0;
  // Moves a file; with |overwrite| an existing file at |destination| is
  // replaced (kept until the source has arrived). Raises CInvalidArgError
  // when a URI has no Windows path, and CFileError "Error moving file ..."
  // when Windows refuses, also, before anything moves, for a destination
  // that is a folder.
  virtual void moveFile(const IURI* source, const IURI* destination, bool overwrite) = 0;
  // As moveFile, for a folder; a destination that is a file raises.
  virtual void moveFolder(const IURI* source, const IURI* destination, bool overwrite) = 0;
  virtual void copyFile(const IURI* source, const IURI* destination, bool overwrite) = 0;
  // Copies |source| through the streams into |folder| (created when
  // missing; read as a folder also without a final "/") under its name, or
  // "base-N.ext" when that is taken. A "file" URI (the scheme written so)
  // is not copied: the answer is a copy of it. Null when the source has no
  // file object or |listener| stopped the copy.
  virtual P<IURI> copyFileUnique(const IURI* folder, const IURI* source,
                                 ICopyProgressListener* listener) = 0;
  // Every delete below handles "file" URIs and URIs without scheme, and
  // answers false for another scheme, for a URI that converts to no Windows
  // path ("file:", "file:///") and for a missing item; other failures raise
  // CError with the system's text.
  //
  // Deletes the file, also a read-only one (which stays read-only when the
  // delete fails); a relative URI resolves against the current folder.
  virtual bool deleteFile(const IURI* uri) = 0;
  // Deletes the item through the shell, to the recycle bin where it can,
  // without dialogs; a relative URI resolves against the current folder.
  // False for a volume root, which is no file.
  virtual bool deleteFileViaShell(const IURI* uri) = 0;
  // Deletes the empty folder (one that is not empty raises); a relative URI
  // resolves against the current folder.
  virtual bool deleteFolder(const IURI* uri) = 0;
  // Deletes the folder with its contents, never entering a link; true when
  // the folder itself was deleted. A relative URI (such as "..") resolves
  // against the current folder. Refuses a volume root ("\", "C:", "C:\",
  // "\\server\share\", their "\\?\" forms, and what resolves to one) with
  // false.
  virtual bool deleteFolderRecursively(const IURI* uri) = 0;
  // As deleteFileViaShell, for a folder: a relative URI resolves against
  // the current folder, and a volume root is refused as
  // deleteFolderRecursively refuses it.
  virtual bool deleteFolderViaShell(const IURI* uri) = 0;
  virtual void createFolder(const IURI* uri, bool failIfExists) = 0;

  // The loop, on the owning thread. runMainLoop returns once quit was
  // asked (at once when it was asked before); it runs idle work each time
  // the queue has become empty and never spins.
  virtual void runMainLoop() = 0;
  // Waits for one message and handles it.
  virtual void processNextMessage() = 0;
  // Queues |action| for the next worker step on the owning thread; any
  // thread may call it.
  virtual void postAction(IAction* action) = 0;
  // Sets the quit flag and wakes a waiting loop; any thread may call it.
  virtual void quit() = 0;
  virtual bool isQuitRequested() = 0;
  virtual void setQuitCode(int code) = 0;
  virtual int getQuitCode() = 0;

  // The Windows path of |uri| (see IPathes::uriToPath).
  virtual String uriToPath(const IURI* uri, UriPathFallback fallback) = 0;
  virtual P<IURI> pathToURI(const String& path) = 0;
  // Whether a ready touch digitiser with integrated or multiple input is
  // present.
  virtual bool isTouchInputReady() = 0;
  // True: new message window and timer for the calling thread, which
  // becomes the owning thread; false: drops the message window and stops
  // the timer.
  virtual void resetMessageWindow(bool renew) = 0;
  // Bare entry: the listener must be removed before it goes.
  virtual void addWorkLoopListener(IWorkLoopListener* listener) = 0;
  // Counted entry.
  virtual void addOwnedWorkLoopListener(IWorkLoopListener* listener) = 0;
  virtual bool removeWorkLoopListener(IWorkLoopListener* listener) = 0;
  // IDisplayInformation objects of the displays attached to the desktop.
  virtual P<IArray> getDisplays() = 0;
  virtual P<IFileTimes> createFileTimes(const IURI* uri) = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_ISYSTEM_H
