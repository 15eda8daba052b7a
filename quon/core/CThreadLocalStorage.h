#ifndef QUON_CORE_CTHREADLOCALSTORAGE_H
#define QUON_CORE_CTHREADLOCALSTORAGE_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/CThreadLocalStorageManager.h"
#include "quon/core/IThreadLocalStorage.h"
#include "quon/core/P.h"

namespace quon {

// One library thread-local slot: an index of the process-wide manager,
// held from construction to destruction, which clears it in every thread.
class CThreadLocalStorage : public CObject, public virtual IThreadLocalStorage {
 public:
  CThreadLocalStorage();
  CThreadLocalStorage(const CThreadLocalStorage&) = delete;
  CThreadLocalStorage& operator=(const CThreadLocalStorage&) = delete;
  ~CThreadLocalStorage() override;

  void setValue(std::int32_t value) override;
  std::int32_t getValue() override;
  void setObject(IBase* object) override;
  IBase* getObject() override;

 private:
  P<CThreadLocalStorageManager> manager_;
  std::int32_t index_;
};

}  // namespace quon

#endif  // QUON_CORE_CTHREADLOCALSTORAGE_H
