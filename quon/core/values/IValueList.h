#ifndef QUON_CORE_VALUES_IVALUELIST_H
#define QUON_CORE_VALUES_IVALUELIST_H

#include <cstdint>

#include "quon/core/IBase.h"
#include "quon/core/P.h"
#include "quon/core/containers/IArray.h"
#include "quon/text/String.h"
#include "quon/text/uri/IURI.h"

namespace quon {

class IConstEnum;

// A property list from names to objects (null values allowed), either
// case-sensitive or ignoring the case of names, which then keep the
// spelling of their first set. The typed getters read a missing name or a
// value of another kind as their |fallback|; the typed setters box the value
// in a new object. A list takes no lock.
//
//   P<IValueList> list = CValueList::create(KeyCase::kIgnored);
//   list->setInt(String("Size"), 5);
//   list->getDouble(String("SIZE"), 0.0);  // 5.0
class IValueList : public virtual IBase {
 public:
  virtual bool isCaseSensitive() const = 0;
  virtual bool contains(const String& name) const = 0;
  // The value, or null when there is none.
  virtual P<IBase> get(const String& name) const = 0;
  // The conversions of quon/core/values/ValueConversions.h.
  virtual bool getBool(const String& name, bool fallback) const = 0;
  virtual std::int32_t getInt(const String& name, std::int32_t fallback) const = 0;
  virtual std::int64_t getInt64(const String& name, std::int64_t fallback) const = 0;
  virtual float getFloat(const String& name, float fallback) const = 0;
  virtual double getDouble(const String& name, double fallback) const = 0;
  // |fallback| also for a value that is the null string.
  virtual String getString(const String& name, const String& fallback) const = 0;
  virtual P<IURI> getURI(const String& name, const IURI* fallback) const = 0;
  virtual P<IValueList> getValueList(const String& name, IValueList* fallback) const = 0;
  // A new array of the value lists in the array stored under |name| (empty
  // when there is none); CCastError for an element that is no value list.
  virtual P<IArray> getValueListArray(const String& name) const = 0;
  // Stores |value| (a reference taken); true when |name| had no entry.
  virtual bool set(const String& name, IBase* value) = 0;
  virtual bool setInt(const String& name, std::int32_t value) = 0;
  virtual bool setInt64(const String& name, std::int64_t value) = 0;
  virtual bool setBool(const String& name, bool value) = 0;
  virtual bool setDouble(const String& name, double value) = 0;
  virtual bool setFloat(const String& name, float value) = 0;
  virtual bool setString(const String& name, const String& value) = 0;
  virtual bool setObject(const String& name, IBase* value) = 0;
  // Stores a new array of the elements of |array| (not null) that are value
  // lists, null for each that is not.
  virtual bool setValueListArray(const String& name, P<IArray> array) = 0;
  // True when there was an entry.
  virtual bool remove(const String& name) = 0;
  virtual void clear() = 0;
  // The names (as strings, in the spelling first stored) in table order;
  // its count is -1. The list must outlive the enumeration; a name added or
  // removed meanwhile makes its next raise CInvalidObjectStateError.
  virtual P<IConstEnum> getNames() const = 0;
  // A new list with the same names and case rule, sharing the values.
  virtual P<IValueList> clone() const = 0;
  // This list becomes a copy of |other| (sharing the values) with its case
  // rule; assigning the list itself changes nothing.
  virtual void assign(const IValueList* other) = 0;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_IVALUELIST_H
