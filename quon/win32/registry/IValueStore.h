#ifndef QUON_WIN32_REGISTRY_IVALUESTORE_H
#define QUON_WIN32_REGISTRY_IVALUESTORE_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/text/String.h"

namespace quon {

class IEnum;
class IMemoryBlock;

// A tree of named, typed values: one node holds values and named sub-nodes
// (sub-stores). Readers take a default and an optional |found| flag, which
// receives whether the value was read; a missing value, or one of another
// type or size, gives the default. Writers and deleters raise the library
// error of the failure.
//
//   P<IValueStore> store = ...;
//   bool found = false;
//   int count = store->getInt(L"Count", 0, &found);
class IValueStore : public virtual IBase {
 public:
  virtual void setString(const String& name, const String& text) = 0;
  virtual void setInt(const String& name, int value) = 0;
  virtual void setInt64(const String& name, std::int64_t value) = 0;
  virtual void setBool(const String& name, bool value) = 0;
  virtual void setDouble(const String& name, double value) = 0;
  virtual void setMemoryBlock(const String& name, const IMemoryBlock* block) = 0;
  virtual void setBinary(const String& name, const void* data, int size) = 0;

  virtual String getString(const String& name, const String& defaultValue, bool* found) = 0;
  virtual int getInt(const String& name, int defaultValue, bool* found) = 0;
  virtual std::int64_t getInt64(const String& name, std::int64_t defaultValue, bool* found) = 0;
  virtual bool getBool(const String& name, bool defaultValue, bool* found) = 0;
  virtual double getDouble(const String& name, double defaultValue, bool* found) = 0;
  // A new block with the value's bytes (an empty value gives an empty
  // block), else a counted copy of |defaultValue| (may be null).
  virtual P<IMemoryBlock> getMemoryBlock(const String& name, IMemoryBlock* defaultValue,
                                         bool* found) = 0;

  // The sub-store |name| opened with |mode| (as the store's own), or null
  // when it has none.
  virtual P<IValueStore> openSubStore(const String& name, int mode) = 0;
  // Never raise: any failure answers false.
  virtual bool hasValue(const String& name) = 0;
  virtual bool hasKey(const String& name) = 0;
  // IString names, in the store's order.
  virtual P<IEnum> getValueNames() = 0;
  virtual P<IEnum> getSubStoreNames() = 0;
  virtual void deleteValue(const String& name) = 0;
  // Removes the sub-store with everything below it.
  virtual void deleteSubStore(const String& name) = 0;
  // Reserved slots; they do nothing.
  virtual void noOp1() = 0;
  virtual void noOp2() = 0;
};

}  // namespace quon

#endif  // QUON_WIN32_REGISTRY_IVALUESTORE_H
