/*
 * Answers questions about files, shell items and volumes for "file" and "shellid" URIs, and
 * reports volumes that come and go. Calls that need a real path first pass the URI through
 * toFileURI, which raises when the item has none; the shell calls work on id lists instead. The
 * first listener brings the message window into being. From then on device messages reach
 * onMessage, which copies the listener list under the mutex and tells the listeners after
 * releasing it.
 */
#include "quon/win32/filesystem/CFileSystem.h"

#include <dbt.h>
#include <shlobj.h>

#include <vector>

#include "quon/core/Check.h"
#include "quon/core/MutexLock.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/errors/CException.h"
#include "quon/core/errors/CInvalidVolumeIDError.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"
#include "quon/win32/fileobject/CDesktopFileObject.h"
#include "quon/win32/fileobject/CFileSystemFileObject.h"
#include "quon/win32/fileobject/CFileSystemFolderCursor.h"
#include "quon/win32/fileobject/CShellFileObject.h"
#include "quon/win32/fileobject/CShellFolderCursor.h"
#include "quon/win32/filesystem/FileSystemPicture.h"
#include "quon/win32/filesystem/ShellPaths.h"
#include "quon/win32/icon/IconFactory.h"
#include "quon/win32/path/Pathes.h"
#include "quon/win32/shell/CShellFolder.h"
#include "quon/win32/shell/ShellIdURI.h"
#include "quon/win32/volume/CFileSystemVolume.h"

namespace quon {
namespace win32 {

namespace {

// The share root of a UNC path the volume functions cannot place:
// "\\server\share\" for "\\server\share\..." and "\\?\UNC\server\share\...";
// the whole path when it names no share. Mend: the plain steps search the
// long form as it stands and would give "\\?\UNC\" for every long path.
String uncShareRoot(const String& path) {
  // The long prefix is cut down to the plain form, so one search serves both.
  // "\\?\UNC\srv\data\a.txt" becomes "\\srv\data\a.txt"; the separators after server and share are
  // found at 5 and 10, and the first 10 characters plus a backslash give "\\srv\data\".
  const bool prefixed = path->startsWithIgnoreCase("\\\\?\\UNC\\", 0);
  const String plain = prefixed ? String("\\\\") + path.substring(8, -1) : path;
  String root = plain;
  const int server = plain->find(static_cast<unsigned>('\\'), 2).index;
  if (server >= 0) {
    const int share = plain->find(static_cast<unsigned>('\\'), server + 1).index;
    if (share >= 0) root = plain.substring(0, share);
  }
  if (!root->endsWith("\\") && !root->endsWith("/")) root += "\\";
  return root;
}

}  // namespace

CFileSystem::CFileSystem() {}

CFileSystem::~CFileSystem() {
  // The window could outlive this object through another reference and must not call onMessage on
  // it then.
  if (window_) window_->removeMessageListener(this);
}

bool CFileSystem::supportsURI(const IURI* uri) {
  QUON_DCHECK(uri);
  return uri->isScheme(String("file")) || uri->isScheme(String("shellid"));
}

bool CFileSystem::supportsVolumeID(const String& volumeId) {
  return volumeId->startsWith("osfs:", 0);
}

bool CFileSystem::isVirtualURI(const IURI* uri) {
  QUON_DCHECK(uri);
  return !uri->isScheme(String("file"));
}

P<IFileSystemVolume> CFileSystem::getVolume(const String& volumeId) {
  if (!supportsVolumeID(volumeId)) throw CInvalidVolumeIDError(volumeId);
  // The whole id is handed on, "osfs:" included, whereas getVolumeForURI hands on a bare path.
  return createFileSystemVolume(volumeId);
}

P<IEnum> CFileSystem::getVolumes(const String& filter) {
  P<CArray> ids = CArray::create();
  if (filter->isNull() || filter->equals("file", 0, -1)) {
    P<IEnum> names = volumes_.hasMountPointNames() ? volumes_.enumVolumeNames() : nullptr;
    // Drive roots are used both when there are no mount point names and when the search for them
    // returns null.
    if (!names) names = volumes_.enumDriveRoots();
    while (names->hasMore()) ids->add((String("osfs:") + String(nextAsString(*names))).get());
  }
  return ids->getEnum();
}

P<IFileSystemVolume> CFileSystem::getVolumeForURI(const IURI* uri) {
  P<IURI> file = toFileURI(uri);
  const String path =
      String::toWCharString(uriToWin32Path(file.get(), UriPathFallback::kEmptyString));
  const String volumePath = volumes_.getVolumePathName(path);
  if (!volumePath->isNull() && volumePath->getLength() > 0) {
    return createFileSystemVolume(volumePath);
  }
  if (path->startsWith("\\\\", 0)) return createFileSystemVolume(uncShareRoot(path));
  throw CURITypeNotSupportedError(nullptr);
}

std::int64_t CFileSystem::getAvailableSpace(const IURI* uri) {
  P<IFileSystemVolume> volume = getVolumeForURI(uri);
  // The cast raises std::bad_cast for a volume that is no IWin32FileSystemVolume, so whatever
  // getVolumeForURI returns has to implement that interface.
  return dynamic_cast<IWin32FileSystemVolume&>(*volume).getAvailableSpace();
}

P<IEnum> CFileSystem::getRoots() {
  P<CArray> roots = CArray::create();
  roots->add(getSpecialFolderURI(CSIDL_DESKTOP).get());
  return roots->getEnum();
}

P<IEnum> CFileSystem::getPathURIs(const IURI* uri) {
  QUON_DCHECK(uri);
  P<CItemIDList> list;
  if (uri->isScheme(String("file"))) {
    list = pathToItemIDList(uriToWin32Path(uri, UriPathFallback::kEmptyString));
  } else if (uri->isScheme(String("shellid"))) {
    list = shellIdURIToItemIDList(uri);
  } else {
    throw CURITypeNotSupportedError(nullptr);
  }
  P<CArray> way = CArray::create();
  way->add(getSpecialFolderURI(CSIDL_DESKTOP).get());
  CItemIDList partial;
  for (LPCITEMIDLIST item = list->getFirstItem(); item; item = CItemIDList::getNextItem(item)) {
    partial.appendItem(item);
    P<IURI> part = itemIDListToShellIdURI(&partial, true);
    try {
      part = toFileURI(part.get());
    } catch (const CException&) {
      // A part without a file-system path stays a "shellid" URI.
    }
    way->add(part.get());
  }
  return way->getEnum();
}

P<IFileObjectCursor> CFileSystem::createFolderCursor(const IURI* uri, const String& filter) {
  // A "shellid" URI works here too if its item has a path. createShellFolderCursor passes the URI
  // on unchanged, since its cursor reads both schemes.
  return P<IFileObjectCursor>::adopt(new CFileSystemFolderCursor(toFileURI(uri).get(), filter));
}

P<IFileObjectCursor> CFileSystem::createShellFolderCursor(const IURI* uri) {
  return P<IFileObjectCursor>::adopt(new CShellFolderCursor(uri));
}

P<IFileObject> CFileSystem::getFileObject(const IURI* uri) {
  QUON_DCHECK(uri);
  if (uri->isScheme(String("file"))) {
    return P<IFileObject>::adopt(new CFileSystemFileObject(uri));
  }
  P<CItemIDList> parent, last;
  shellIdURIToItemIDList(uri)->split(parent, last);
  // Without a parent the list is taken as the desktop itself. Otherwise the parent is bound and
  // the last item read through it; the new object keeps its own reference to the folder and its
  // own item list, so the local lists may go.
  if (parent) {
    P<CShellFolder> folder = createShellFolder(parent.get());
    return P<IFileObject>::adopt(new CShellFileObject(folder.get(), last->getFirstItem()));
  }
  return P<IFileObject>::adopt(new CDesktopFileObject());
}

P<IURI> CFileSystem::getIconURI() {
  // The factory takes Windows' pixel order: blue, green, red, alpha.
  unsigned char pixels[kFileSystemPictureBytes];
  for (int at = 0; at < kFileSystemPictureBytes; at += 4) {
    // Red and blue change places: picture bytes 10, 20, 30, 255 become 30, 20, 10, 255.
    pixels[at] = kFileSystemPicture[at + 2];
    pixels[at + 1] = kFileSystemPicture[at + 1];
    pixels[at + 2] = kFileSystemPicture[at];
    pixels[at + 3] = kFileSystemPicture[at + 3];
  }
  return getIconFactory()->createEmbeddedIconURI(pixels, kFileSystemPictureSide * 4,
                                                 kFileSystemPictureSide);
}

P<IBase> CFileSystem::getExtraObject(void*) { return nullptr; }

void CFileSystem::addListener(IFileSystemVolumeListener* listener, bool owned) {
  MutexLock lock(mutex_);
  if (owned) {
    listeners_.addStrong(listener);
  } else {
    listeners_.add(listener);
  }
  // Windows delivers a window's messages on the thread that made it, so the thread that adds the
  // first listener must keep a message loop running. The window stays when the last listener is
  // removed.
  if (!window_) {
    window_ = P<CMessageWindow>::adopt(new CMessageWindow(nullptr));
    window_->addMessageListener(this);
  }
}

void CFileSystem::addVolumeListener(IFileSystemVolumeListener* listener) {
  addListener(listener, false);
}

void CFileSystem::addOwnedVolumeListener(IFileSystemVolumeListener* listener) {
  addListener(listener, true);
}

void CFileSystem::removeVolumeListener(IFileSystemVolumeListener* listener) {
  MutexLock lock(mutex_);
  // A listener removed during a delivery may still be told of that event, as onMessage works from
  // its copy.
  listeners_.remove(listener);
}

HWND CFileSystem::getWindowHandleForTesting() {
  MutexLock lock(mutex_);
  return window_ ? window_->getHandle() : nullptr;
}

void CFileSystem::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // For these two events lParam points to a DEV_BROADCAST_HDR; for others it need not, so the
  // event is checked before the cast.
  if (message != WM_DEVICECHANGE ||
      (wParam != DBT_DEVICEARRIVAL && wParam != DBT_DEVICEREMOVECOMPLETE)) {
    return;
  }
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
  if (!header || header->dbch_devicetype != DBT_DEVTYP_VOLUME) return;
  // Counted references taken under the mutex, called after it is released.
  std::vector<PFrail<IFileSystemVolumeListener>> told;
  {
    MutexLock lock(mutex_);
    for (int i = listeners_.getCount() - 1; i >= 0; --i) {
      told.push_back(listeners_.get(i));
    }
  }
  for (const PFrail<IFileSystemVolumeListener>& listener : told) {
    if (!listener) continue;
    if (wParam == DBT_DEVICEARRIVAL) {
      listener->volumesArrived(this);
    } else {
      listener->volumesRemoved(this);
    }
  }
}

}  // namespace win32
}  // namespace quon
