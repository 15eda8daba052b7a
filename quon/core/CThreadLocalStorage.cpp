/*
 * Forwards each slot operation to the shared manager under an index of its own. The index is taken
 * from manager_, so that member must stay declared first; its counted reference keeps the manager
 * alive until the destructor has returned the index.
 */
#include "quon/core/CThreadLocalStorage.h"

#include "quon/core/ThreadLocalStorage.h"

namespace quon {

CThreadLocalStorage::CThreadLocalStorage()
    : manager_(getThreadLocalStorageManager()), index_(manager_->allocateIndex()) {}

CThreadLocalStorage::~CThreadLocalStorage() { manager_->freeIndex(index_); }

void CThreadLocalStorage::setValue(std::int32_t value) { manager_->setValue(index_, value); }

std::int32_t CThreadLocalStorage::getValue() { return manager_->getValue(index_); }

void CThreadLocalStorage::setObject(IBase* object) { manager_->setObject(index_, object); }

IBase* CThreadLocalStorage::getObject() { return manager_->getObject(index_); }

}  // namespace quon
