/*
 * Presents several file systems as one. A call about a URI or a volume id goes to a file system
 * that supports it, while getVolumes and getRoots join the answers of all. The manager listens to
 * its file systems itself: it subscribes when its own first listener comes, unsubscribes when the
 * last is removed, and passes events on in its own name. The forwarding calls hold the mutex until
 * the file system has answered; forURI, subscribeAll and unsubscribeAll expect their caller to
 * hold it.
 */
#include "quon/win32/filesystem/CFileSystemManager.h"

#include "quon/core/Check.h"
#include "quon/core/MutexLock.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/errors/CInvalidVolumeIDError.h"
#include "quon/core/errors/CURITypeNotSupportedError.h"

namespace quon {

namespace {

// Adding and removing both use this conversion, so the list is handed the same IBase pointer for
// the same file system.
IBase* identity(IFileSystem* fileSystem) { return static_cast<IBase*>(fileSystem); }

}  // namespace

CFileSystemManager::CFileSystemManager() : fileSystems_(CArray::create()) {}

// Mend: the plain steps leave the subscriptions in place, and a file system
// kept alive elsewhere would tell the destroyed manager of its volumes.
CFileSystemManager::~CFileSystemManager() {
  MutexLock lock(mutex_);
  unsubscribeAll();
}

P<IFileSystem> CFileSystemManager::fileSystemAt(int index) const {
  return P<IFileSystem>(dynamic_cast<IFileSystem*>(fileSystems_->get(index)));
}

P<IFileSystem> CFileSystemManager::forURI(const IURI* uri) const {
  QUON_DCHECK(uri);
  // Searches from the end, so of two file systems that support a URI the one added later is
  // chosen.
  for (int i = fileSystems_->getCount() - 1; i >= 0; --i) {
    P<IFileSystem> fileSystem = fileSystemAt(i);
    if (fileSystem->supportsURI(uri)) return fileSystem;
  }
  throw CURITypeNotSupportedError(uri);
}

void CFileSystemManager::subscribeAll() {
  // A CFileSystem that has no message window yet makes one here, so its volume events will arrive
  // on the thread that called.
  for (int i = fileSystems_->getCount() - 1; i >= 0; --i) fileSystemAt(i)->addVolumeListener(this);
}

void CFileSystemManager::unsubscribeAll() {
  for (int i = fileSystems_->getCount() - 1; i >= 0; --i) {
    fileSystemAt(i)->removeVolumeListener(this);
  }
}

void CFileSystemManager::addFileSystem(IFileSystem* fileSystem) {
  QUON_DCHECK(fileSystem);
  MutexLock lock(mutex_);
  fileSystems_->add(identity(fileSystem));
  // A file system added after the first listener was not in the list when subscribeAll ran, so it
  // is subscribed here.
  if (listeners_.getCount() > 0) fileSystem->addVolumeListener(this);
}

void CFileSystemManager::removeFileSystem(IFileSystem* fileSystem) {
  MutexLock lock(mutex_);
  // Mend: the list may hold the last reference; without this one the
  // unsubscribing call would reach a destroyed file system.
  P<IFileSystem> keep(fileSystem);
  // A file system that is not in the list is left alone.
  if (fileSystems_->remove(identity(fileSystem))) fileSystem->removeVolumeListener(this);
}

bool CFileSystemManager::supportsURI(const IURI* uri) {
  QUON_DCHECK(uri);
  MutexLock lock(mutex_);
  for (int i = fileSystems_->getCount() - 1; i >= 0; --i) {
    if (fileSystemAt(i)->supportsURI(uri)) return true;
  }
  return false;
}

bool CFileSystemManager::supportsVolumeID(const String& volumeId) {
  MutexLock lock(mutex_);
  for (int i = fileSystems_->getCount() - 1; i >= 0; --i) {
    if (fileSystemAt(i)->supportsVolumeID(volumeId)) return true;
  }
  return false;
}

P<IFileSystemVolume> CFileSystemManager::getVolumeForURI(const IURI* uri) {
  MutexLock lock(mutex_);
  return forURI(uri)->getVolumeForURI(uri);
}

P<IFileSystemVolume> CFileSystemManager::getVolume(const String& volumeId) {
  MutexLock lock(mutex_);
  for (int i = fileSystems_->getCount() - 1; i >= 0; --i) {
    P<IFileSystem> fileSystem = fileSystemAt(i);
    // The first match decides: an error it raises goes to the caller, and no other file system is
    // tried.
    if (fileSystem->supportsVolumeID(volumeId)) return fileSystem->getVolume(volumeId);
  }
  throw CInvalidVolumeIDError(volumeId);
}

template <class Collect>
P<IEnum> CFileSystemManager::collect(Collect each) {
  // Runs from first to last, so the elements keep the order in which the file systems were added,
  // and equal ones are not merged. A null enumeration counts as empty. The elements go into a new
  // array, so the caller can walk the result after the mutex is released.
  MutexLock lock(mutex_);
  P<CArray> all = CArray::create();
  for (int i = 0; i < fileSystems_->getCount(); ++i) {
    P<IEnum> elements = each(*fileSystemAt(i));
    while (elements && elements->hasMore()) all->add(elements->next().get());
  }
  return all->getEnum();
}

P<IEnum> CFileSystemManager::getVolumes(const String& filter) {
  return collect([&](IFileSystem& fileSystem) { return fileSystem.getVolumes(filter); });
}

P<IEnum> CFileSystemManager::getRoots() {
  return collect([](IFileSystem& fileSystem) { return fileSystem.getRoots(); });
}

void CFileSystemManager::addVolumeListener(IFileSystemVolumeListener* listener) {
  MutexLock lock(mutex_);
  listeners_.add(listener);
  // Subscribes at a count of exactly one, so that a second listener does not register the manager
  // with each file system again.
  if (listeners_.getCount() == 1) subscribeAll();
}

void CFileSystemManager::addOwnedVolumeListener(IFileSystemVolumeListener* listener) {
  MutexLock lock(mutex_);
  listeners_.addStrong(listener);
  if (listeners_.getCount() == 1) subscribeAll();
}

void CFileSystemManager::removeVolumeListener(IFileSystemVolumeListener* listener) {
  MutexLock lock(mutex_);
  listeners_.remove(listener);
  if (listeners_.getCount() == 0) unsubscribeAll();
}

std::int64_t CFileSystemManager::getAvailableSpace(const IURI* uri) {
  MutexLock lock(mutex_);
  return forURI(uri)->getAvailableSpace(uri);
}

P<IEnum> CFileSystemManager::getPathURIs(const IURI* uri) {
  MutexLock lock(mutex_);
  return forURI(uri)->getPathURIs(uri);
}

P<IFileObjectCursor> CFileSystemManager::createFolderCursor(const IURI* uri, const String& filter) {
  MutexLock lock(mutex_);
  return forURI(uri)->createFolderCursor(uri, filter);
}

P<IFileObjectCursor> CFileSystemManager::createShellFolderCursor(const IURI* uri) {
  MutexLock lock(mutex_);
  return forURI(uri)->createShellFolderCursor(uri);
}

bool CFileSystemManager::isVirtualURI(const IURI* uri) {
  QUON_DCHECK(uri);
  MutexLock lock(mutex_);
  // Asks from the first file system on, unlike forURI, so the earliest added one that supports the
  // URI answers.
  for (int i = 0; i < fileSystems_->getCount(); ++i) {
    P<IFileSystem> fileSystem = fileSystemAt(i);
    if (fileSystem->supportsURI(uri)) return fileSystem->isVirtualURI(uri);
  }
  throw CURITypeNotSupportedError(uri);
}

P<IFileObject> CFileSystemManager::getFileObject(const IURI* uri) {
  MutexLock lock(mutex_);
  return forURI(uri)->getFileObject(uri);
}

P<IURI> CFileSystemManager::getIconURI() { return nullptr; }

P<IBase> CFileSystemManager::getExtraObject(void*) { return nullptr; }

template <class Call>
void CFileSystemManager::tellListeners(Call call) {
  MutexLock lock(mutex_);
  // Listeners run with the mutex held, starting from the end of the list, so calls into the
  // manager from other threads wait until the last listener returns.
  listeners_.forEachFromLast(call);
}

void CFileSystemManager::volumesArrived(IFileSystem*) {
  // Listeners get the manager as the sender, so the argument does not tell them which file system
  // the volume belongs to.
  tellListeners([this](IFileSystemVolumeListener& listener) { listener.volumesArrived(this); });
}

void CFileSystemManager::volumesRemoved(IFileSystem*) {
  tellListeners([this](IFileSystemVolumeListener& listener) { listener.volumesRemoved(this); });
}

}  // namespace quon
