#ifndef QUON_WIN32_SYSTEM_IWIN32SYSTEM_H
#define QUON_WIN32_SYSTEM_IWIN32SYSTEM_H

#include <windows.h>
#include <shlobj.h>

#include "quon/win32/system/ISystem.h"
#include "quon/win32/system/IWin32SystemMessageHandler.h"

namespace quon {
namespace win32 {

// What to do with an item that is not a shortcut.
enum class NotShortcut { kNull, kCopy };
// Whether a shortcut's own list or its target's is meant.
enum class Shortcuts { kKeep, kFollow };

// The Windows face of the system object (the same object, reached by cast):
// shell DLL versions, item-ID list helpers, the version predicates and the
// special-folder paths. Nothing here raises: a failing shell or system call
// answers 0, null or the null string.
//
// Item-ID lists are the shell's raw lists: items that start with their
// 16-bit byte count, ended by a count of 0; the lists handed in are not
// null (freeItemIDList takes null too). The lists these helpers return
// come from the shell allocator and belong to the caller, who frees them
// with freeItemIDList. Interface pointers returned carry one reference for
// the caller.
class IWin32System : public virtual ISystem {
 public:
  // The version of the DLL as major << 16 | minor (its DllGetVersion); 0
  // when it cannot be loaded, lacks DllGetVersion or that fails.
  virtual int getDllVersion(const String& name) = 0;
  // Cached getDllVersion of shell32, shlwapi and comctl32; 0 is taken as
  // 4.0 (0x40000).
  virtual int getShell32Version() = 0;
  virtual int getShlwapiVersion() = 0;
  virtual int getComctl32Version() = 0;
  // The cached version >= major.minor, compared unsigned.
  virtual bool isShell32VersionAtLeast(unsigned major, unsigned minor) = 0;
  virtual bool isShlwapiVersionAtLeast(unsigned major, unsigned minor) = 0;
  virtual bool isComctl32VersionAtLeast(unsigned major, unsigned minor) = 0;

  // The list of |list|'s parent; the last item goes, as a list of its own,
  // to |last| when given. The empty list splits into two empty lists.
  virtual LPITEMIDLIST splitItemIDList(LPCITEMIDLIST list, LPITEMIDLIST* last) = 0;
  // |iid| of the folder that holds |list|'s last item, or null; the last
  // item to |last| when given (null when the binding failed).
  virtual void* bindToParent(LPCITEMIDLIST list, REFIID iid, LPITEMIDLIST* last) = 0;
  // |iid| of the object |list| names (the desktop's own for the empty
  // list), or null.
  virtual void* bindToObject(LPCITEMIDLIST list, REFIID iid) = 0;
  // |iid| of the item (IShellFolder::GetUIObjectOf), or null.
  virtual void* getUIObjectOf(LPCITEMIDLIST list, REFIID iid, HWND owner) = 0;
  // The target of the shortcut |list| names; for anything else a copy of
  // |list| or null, as |notShortcut| says.
  virtual LPITEMIDLIST getLinkTarget(LPCITEMIDLIST list, NotShortcut notShortcut) = 0;
  virtual IShellFolder* getDesktopShellFolder() = 0;
  // The Windows path, with a final "\" for folders; the null string for a
  // virtual item.
  virtual String itemIDListToPath(LPCITEMIDLIST list, Shortcuts shortcuts) = 0;
  virtual P<IURI> itemIDListToURI(LPCITEMIDLIST list, Shortcuts shortcuts) = 0;
  virtual LPITEMIDLIST copyItemIDList(LPCITEMIDLIST list) = 0;
  virtual void freeItemIDList(LPITEMIDLIST list) = 0;
  // An uninitialised block of the shell allocator, or null.
  virtual LPITEMIDLIST allocItemIDList(int size) = 0;

  // The version predicates of WinVersion.h.
  virtual bool isWinNT() = 0;
  virtual bool isWin2000Or98() = 0;
  virtual bool isWin2000OrME() = 0;
  virtual bool isWin2000() = 0;
  virtual bool isWinXPExactly() = 0;
  virtual bool isWinXP() = 0;
  virtual bool isWinVista() = 0;
  virtual bool isWin7() = 0;
  virtual bool isWin8() = 0;

  // The folder of |csidl| with a final "/", or null.
  virtual P<IURI> getSpecialFolderPath(int csidl) = 0;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_IWIN32SYSTEM_H
