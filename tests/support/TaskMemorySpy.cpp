#include "tests/support/TaskMemorySpy.h"

#include <objbase.h>

#include <atomic>

namespace testing_support {
namespace {

// Counts the blocks the task allocator makes and frees while registered.
class TaskMemoryCounter : public IMallocSpy {
 public:
  std::atomic<int> made{0};
  std::atomic<int> live{0};

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid != IID_IUnknown && iid != IID_IMallocSpy) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<IMallocSpy*>(this);
    return S_OK;
  }
  // Never freed: the system may keep it while blocks it saw are alive.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T size) override { return size; }
  void* STDMETHODCALLTYPE PostAlloc(void* block) override {
    if (block) {
      ++made;
      ++live;
    }
    return block;
  }
  void* STDMETHODCALLTYPE PreFree(void* block, BOOL spied) override {
    if (block && spied) --live;
    return block;
  }
  void STDMETHODCALLTYPE PostFree(BOOL) override {}
  SIZE_T STDMETHODCALLTYPE PreRealloc(void* block, SIZE_T size, void** newBlock, BOOL) override {
    *newBlock = block;
    return size;
  }
  void* STDMETHODCALLTYPE PostRealloc(void* block, BOOL) override { return block; }
  void* STDMETHODCALLTYPE PreGetSize(void* block, BOOL) override { return block; }
  SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T size, BOOL) override { return size; }
  void* STDMETHODCALLTYPE PreDidAlloc(void* block, BOOL) override { return block; }
  int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int actual) override { return actual; }
  void STDMETHODCALLTYPE PreHeapMinimize() override {}
  void STDMETHODCALLTYPE PostHeapMinimize() override {}
};

TaskMemoryCounter& counter() {
  static TaskMemoryCounter* const instance = new TaskMemoryCounter;
  return *instance;
}

}  // namespace

ScopedTaskMemorySpy::ScopedTaskMemorySpy() {
  counter().made = 0;
  counter().live = 0;
  registered_ = SUCCEEDED(CoRegisterMallocSpy(&counter()));
}

ScopedTaskMemorySpy::~ScopedTaskMemorySpy() {
  if (registered_) CoRevokeMallocSpy();
}

int ScopedTaskMemorySpy::made() const { return counter().made; }

int ScopedTaskMemorySpy::live() const { return counter().live; }

}  // namespace testing_support
