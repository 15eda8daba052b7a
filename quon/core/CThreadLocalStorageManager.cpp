#include "quon/core/CThreadLocalStorageManager.h"

#include "quon/core/CurrentThread.h"
#include "quon/core/ISimpleThreadLocalStorageFactory.h"
#include "quon/core/MutexLock.h"
#include "quon/core/ThreadLocalStorage.h"

namespace quon {

CThreadLocalStorageManager::CThreadLocalStorageManager()
    : slot_(getSimpleThreadLocalStorageFactory()->create()),
      lock_(),
      nodes_(nullptr),
      indexCount_(0) {}

CThreadLocalStorageManager::~CThreadLocalStorageManager() {
  // The head moves on first, because freeNode deletes the node that holds the next pointer.
  while (ThreadNode* node = nodes_) {
    nodes_ = node->next;
    freeNode(node);
  }
}

std::int32_t CThreadLocalStorageManager::allocateIndex() {
  MutexLock lock(lock_);
  return indexCount_++;
}

void CThreadLocalStorageManager::freeIndex(std::int32_t index) {
  // Mend: objects are dropped after the walk; their destructors may use
  // slots, and dropped in it, as in the plain steps, they could grow the
  // table the walk is reading.
  std::vector<IBase*> dropped;
  {
    MutexLock lock(lock_);
    if (index < 0 || index >= indexCount_) return;
    for (ThreadNode* node = nodes_; node; node = node->next) {
      // A table this short has no entry for the index, so there is nothing to clear.
      if (index >= node->entryCount) continue;
      Entry& entry = node->entries[index];
      if (entry.object) dropped.push_back(entry.object);
      entry.value = 0;
      entry.object = nullptr;
    }
    // With a count of 3, freeing 1 only flags it; freeing 2 then lowers the count to 2 and,
    // through the flag, to 1, so the next index handed out is 1.
    if (index == indexCount_ - 1) {
      indexCount_ = index;
      // The flag list may be shorter than the count; an index beyond its end counts as in use.
      while (indexCount_ > 0 && static_cast<size_t>(indexCount_ - 1) < freeFlags_.size() &&
             freeFlags_[indexCount_ - 1]) {
        freeFlags_[--indexCount_] = 0;
      }
    } else {
      if (static_cast<size_t>(index) >= freeFlags_.size()) freeFlags_.resize(indexCount_, 0);
      freeFlags_[index] = 1;
    }
  }
  for (IBase* object : dropped) object->release();
}

CThreadLocalStorageManager::ThreadNode* CThreadLocalStorageManager::getThreadTable(
    std::int32_t index) {
  if (index < 0) return nullptr;
  ThreadNode* node = static_cast<ThreadNode*>(slot_->getValue());
  if (!node) {
    node = new ThreadNode{internal::currentThreadId(), 0, nullptr, nullptr};
    ThreadNode* stale = nullptr;
    {
      // The search must come before the new node is linked, or it would find that node, which has
      // the same id.
      MutexLock lock(lock_);
      // A thread that ended without releasing its table may have had our id.
      stale = unlinkThread(node->threadId);
      node->next = nodes_;
      nodes_ = node;
      slot_->setValue(node);
    }
    // Freed outside the lock, since dropping objects can run destructors that use slots; by now
    // they find the new table.
    if (stale) freeNode(stale);
  }
  if (index < node->entryCount) return node;

  MutexLock lock(lock_);
  // An index below the table's size was handed out once; others are checked
  // against the count under the lock.
  if (index >= indexCount_) return nullptr;
  // Grown to every index handed out so far, so that the table rarely grows.
  std::int32_t count = indexCount_;
  // The parentheses zero the entries, so indexes not yet written read as 0 or null. Growing from 2
  // to 5 copies two entries and leaves three zeroed. Object pointers move with their references,
  // hence no addRef or release. The lock keeps freeIndex from walking the array while it is
  // replaced.
  Entry* entries = new Entry[count]();
  std::copy(node->entries, node->entries + node->entryCount, entries);
  delete[] node->entries;
  node->entries = entries;
  node->entryCount = count;
  return node;
}

void CThreadLocalStorageManager::setValue(std::int32_t index, std::int32_t value) {
  if (ThreadNode* node = getThreadTable(index)) node->entries[index].value = value;
}

void CThreadLocalStorageManager::setObject(std::int32_t index, IBase* object) {
  ThreadNode* node = getThreadTable(index);
  if (!node) return;
  Entry& entry = node->entries[index];
  // The new reference is taken before the old one is dropped, so storing the object already held
  // cannot destroy it. The entry is updated in between, so a destructor reading this slot sees the
  // new object.
  if (object) object->addRef();
  IBase* old = entry.object;
  entry.object = object;
  if (old) old->release();
}

std::int32_t CThreadLocalStorageManager::getValue(std::int32_t index) {
  const ThreadNode* node = static_cast<const ThreadNode*>(slot_->getValue());
  if (!node || index < 0 || index >= node->entryCount) return 0;
  return node->entries[index].value;
}

IBase* CThreadLocalStorageManager::getObject(std::int32_t index) {
  const ThreadNode* node = static_cast<const ThreadNode*>(slot_->getValue());
  if (!node || index < 0 || index >= node->entryCount) return nullptr;
  return node->entries[index].object;
}

void CThreadLocalStorageManager::releaseThread(std::uint64_t threadId) {
  const std::uint64_t self = internal::currentThreadId();
  // Translated before the comparison below, so that both ways of naming the caller clear its
  // native slot.
  if (threadId == kCallingThread) threadId = self;
  ThreadNode* node = nullptr;
  {
    MutexLock lock(lock_);
    node = unlinkThread(threadId);
    // Mend: the plain steps leave the caller's native slot pointing at the
    // freed table, which its next use of a library slot would write to.
    if (threadId == self) slot_->setValue(nullptr);
  }
  if (node) freeNode(node);
}

int CThreadLocalStorageManager::countThreads() {
  MutexLock lock(lock_);
  int count = 0;
  for (const ThreadNode* node = nodes_; node; node = node->next) ++count;
  return count;
}

CThreadLocalStorageManager::ThreadNode* CThreadLocalStorageManager::unlinkThread(
    std::uint64_t threadId) {
  // Walking the links rather than the nodes lets the head and later nodes be removed by the same
  // assignment.
  for (ThreadNode** link = &nodes_; *link; link = &(*link)->next) {
    ThreadNode* node = *link;
    if (node->threadId == threadId) {
      *link = node->next;
      return node;
    }
  }
  return nullptr;
}

// The node must already be out of the list, as no lock is taken here.
void CThreadLocalStorageManager::freeNode(ThreadNode* node) {
  for (std::int32_t i = 0; i < node->entryCount; ++i) {
    if (node->entries[i].object) node->entries[i].object->release();
  }
  delete[] node->entries;
  delete node;
}

}  // namespace quon
