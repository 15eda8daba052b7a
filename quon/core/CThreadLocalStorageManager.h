#ifndef QUON_CORE_CTHREADLOCALSTORAGEMANAGER_H
#define QUON_CORE_CTHREADLOCALSTORAGEMANAGER_H

#include <cstdint>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/ISimpleThreadLocalStorage.h"
#include "quon/core/Mutex.h"
#include "quon/core/P.h"

namespace quon {

// The library's thread-local slots, any number of which share one native
// slot: each thread that writes a slot gets a table of entries (a number and
// a counted object per index), which the native slot points to. A thread
// reads its own table without locking; the lock guards the list of tables,
// the index counter and the free flags.
class CThreadLocalStorageManager : public CObject {
 public:
  // Passed to releaseThread for the calling thread.
  static constexpr std::uint64_t kCallingThread = ~static_cast<std::uint64_t>(0);

  // Takes its native slot from the process-wide native-slot factory.
  CThreadLocalStorageManager();
  CThreadLocalStorageManager(const CThreadLocalStorageManager&) = delete;
  CThreadLocalStorageManager& operator=(const CThreadLocalStorageManager&) = delete;
  // Frees every table and drops its objects.
  ~CThreadLocalStorageManager() override;

  // A new index: the current count, which then grows by one. A freed index
  // below the top comes back only once the count has come down to it.
  std::int32_t allocateIndex();
  // Clears |index| in every thread at once, dropping its objects, and gives
  // the index back.
  void freeIndex(std::int32_t index);

  // The calling thread's entry at |index|; both make the thread's table. An
  // index outside 0..count-1 is ignored, as freeIndex ignores it.
  void setValue(std::int32_t index, std::int32_t value);
  void setObject(std::int32_t index, IBase* object);
  // 0 or null when the calling thread never wrote |index|; neither makes a
  // table. getObject adds no reference.
  std::int32_t getValue(std::int32_t index);
  IBase* getObject(std::int32_t index);

  // Frees the table of thread |threadId| (kCallingThread: the caller's) and
  // drops its objects. The thread's next write makes a new table.
  void releaseThread(std::uint64_t threadId);

  // The number of thread tables; for tests and diagnostics only.
  int countThreads();

 private:
  struct Entry {
    std::int32_t value;
    IBase* object;  // counted when not null
  };
  struct ThreadNode {
    std::uint64_t threadId;
    std::int32_t entryCount;
    Entry* entries;
    ThreadNode* next;
  };

  // The calling thread's table, made or grown so that it holds |index|; null
  // for an index that was never handed out (outside 0..count-1).
  ThreadNode* getThreadTable(std::int32_t index);
  // Takes the table of |threadId| out of the list; the lock is held.
  ThreadNode* unlinkThread(std::uint64_t threadId);
  // Drops the objects of |node| and frees it.
  static void freeNode(ThreadNode* node);

  P<ISimpleThreadLocalStorage> slot_;
  Mutex lock_;
  ThreadNode* nodes_;
  std::int32_t indexCount_;
  std::vector<unsigned char> freeFlags_;  // 1: this index below the count was freed
};

}  // namespace quon

#endif  // QUON_CORE_CTHREADLOCALSTORAGEMANAGER_H
