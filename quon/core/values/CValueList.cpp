/*
 * Implements a value list as a hash table whose key is the name, lower-cased when case is ignored,
 * with the first spelling kept in the entry. The getters look the value up through find and
 * convert or cast it, and the setters box or filter their value and end in set, the one place that
 * stores entries. Names are read by an enumerator that walks the table's own buckets and relies on
 * the table's change counter to notice that its node pointers may be stale.
 */
#include "quon/core/values/CValueList.h"

#include "quon/core/Cast.h"
#include "quon/core/containers/CArray.h"
#include "quon/core/containers/IEnum.h"
#include "quon/core/errors/CEndOfEnumError.h"
#include "quon/core/errors/CInvalidObjectStateError.h"
#include "quon/core/values/CBool.h"
#include "quon/core/values/CDouble.h"
#include "quon/core/values/CFloat.h"
#include "quon/core/values/CInt.h"
#include "quon/core/values/CInt64.h"
#include "quon/core/values/ValueConversions.h"
#include "quon/text/IString.h"
#include "quon/text/uri/IURI.h"

namespace quon {

CValueList::CValueList(KeyCase keys) : caseSensitive_(keys == KeyCase::kSensitive) {}

P<CValueList> CValueList::create(KeyCase keys) {
  return P<CValueList>::adopt(new CValueList(keys));
}

String CValueList::keyOf(const String& name) const {
  return caseSensitive_ ? name : String(name->toLowerCase());
}

// Null means either a missing name or a stored null, so the getters built on this treat both
// alike; only contains tells them apart. The pointer is borrowed and lasts no longer than the
// entry's own reference.
IBase* CValueList::find(const String& name) const {
  // The name itself is the key of a case-sensitive list: no copy to count.
  const Table::Node* node = caseSensitive_ ? table_.find(name) : table_.find(keyOf(name));
  return node ? node->value.value.get() : nullptr;
}

bool CValueList::isCaseSensitive() const { return caseSensitive_; }

bool CValueList::contains(const String& name) const {
  return caseSensitive_ ? table_.find(name) != nullptr : table_.find(keyOf(name)) != nullptr;
}

P<IBase> CValueList::get(const String& name) const { return P<IBase>(find(name)); }

bool CValueList::getBool(const String& name, bool fallback) const {
  return toBool(find(name), fallback);
}

std::int32_t CValueList::getInt(const String& name, std::int32_t fallback) const {
  return toInt(find(name), fallback);
}

std::int64_t CValueList::getInt64(const String& name, std::int64_t fallback) const {
  return toInt64(find(name), fallback);
}

float CValueList::getFloat(const String& name, float fallback) const {
  return toFloat(find(name), fallback);
}

double CValueList::getDouble(const String& name, double fallback) const {
  return toDouble(find(name), fallback);
}

String CValueList::getString(const String& name, const String& fallback) const {
  String value = getStringValue(name);
  return value->isNull() ? fallback : value;
}

String CValueList::getStringValue(const String& name) const {
  return String(probeCast<IString>(find(name)));
}

P<IURI> CValueList::getURI(const String& name, const IURI* fallback) const {
  if (IURI* uri = probeCast<IURI>(find(name))) return P<IURI>(uri);
  // The const is cast away because the result type is a pointer to a mutable IURI: a caller may
  // get its own fallback object back.
  return P<IURI>(const_cast<IURI*>(fallback));
}

P<IValueList> CValueList::getValueList(const String& name, IValueList* fallback) const {
  if (IValueList* list = probeCast<IValueList>(find(name))) return P<IValueList>(list);
  return P<IValueList>(fallback);
}

P<IArray> CValueList::getValueListArray(const String& name) const {
  P<IArray> result = createArray();
  if (IArray* stored = probeCast<IArray>(find(name))) {
    for (int i = 0; i < stored->getCount(); ++i) {
      result->add(mustCast<IValueList>(stored->get(i)));
    }
  }
  return result;
}

bool CValueList::set(const String& name, IBase* value) {
  // With case ignored, setting "Size" and then "SIZE" gives the key "size" both times: the second
  // call returns false and getNames still yields "Size".
  String key = keyOf(name);
  std::uint32_t hash;
  if (Table::Node* node = table_.find(key, hash)) {
    // Only the value changes here, not the table's change counter, so a walk over the names stays
    // valid.
    node->value.value = value;
    return false;
  }
  table_.put(key, hash, Entry{name, P<IBase>(value)});
  return true;
}

bool CValueList::setInt(const String& name, std::int32_t value) {
  // The temporary pointer keeps the new box alive until set has taken its own reference; the entry
  // then holds the only one.
  return set(name, CInt::create(value).get());
}

bool CValueList::setInt64(const String& name, std::int64_t value) {
  return set(name, CInt64::create(value).get());
}

bool CValueList::setBool(const String& name, bool value) {
  return set(name, CBool::create(value).get());
}

bool CValueList::setDouble(const String& name, double value) {
  return set(name, CDouble::create(value).get());
}

bool CValueList::setFloat(const String& name, float value) {
  return set(name, CFloat::create(value).get());
}

bool CValueList::setString(const String& name, const String& value) {
  return set(name, value.get());
}

bool CValueList::setObject(const String& name, IBase* value) { return set(name, value); }

bool CValueList::setValueListArray(const String& name, P<IArray> array) {
  P<IArray> lists = createArray();
  for (int i = 0; i < array->getCount(); ++i) {
    lists->add(dynamic_cast<IValueList*>(array->get(i)));
  }
  array = nullptr;
  return set(name, lists.get());
}

bool CValueList::remove(const String& name) { return table_.remove(keyOf(name)); }

void CValueList::clear() { table_.clear(); }

P<IConstEnum> CValueList::getNames() const { return P<IConstEnum>::adopt(new CNameEnum(&table_)); }

P<IValueList> CValueList::clone() const {
  P<CValueList> copy = create(caseSensitive_ ? KeyCase::kSensitive : KeyCase::kIgnored);
  copy->assign(this);
  return copy;
}

void CValueList::assign(const IValueList* other) {
  // Mend: clearing first, as the plain steps do, would lose every entry of
  // the list itself.
  if (static_cast<const IBase*>(other) == static_cast<const IBase*>(this)) return;
  clear();
  // The rule must change while the list is empty and before the first set, since keyOf depends on
  // it. If "A" and "a" came from a case-sensitive list under the ignoring rule, they would merge
  // into one entry.
  caseSensitive_ = other->isCaseSensitive();
  P<IConstEnum> names = other->getNames();
  while (names->hasMore()) {
    String name(nextAsString(*names));
    set(name, other->get(name).get());
  }
}

CValueList::CNameEnum::CNameEnum(const Table* table) : table_(table) { reset(); }

void CValueList::CNameEnum::reset() {
  buckets_ = table_->buckets();
  bucketCount_ = table_->getBucketCount();
  changes_ = table_->getChanges();
  // One before the first bucket, because advance increments before it looks. An empty table has 0
  // buckets, so advance returns false at once.
  bucket_ = -1;
  node_ = nullptr;
  hasMore_ = advance();
}

// Follows the current chain to its end before trying later buckets. With two nodes in bucket 3,
// bucket_ stays 3 for both and the search then goes on at 4.
bool CValueList::CNameEnum::advance() {
  if (node_ && node_->next) {
    node_ = node_->next;
    return true;
  }
  while (++bucket_ < bucketCount_) {
    if (buckets_[bucket_]) {
      node_ = buckets_[bucket_];
      return true;
    }
  }
  node_ = nullptr;
  return false;
}

PC<IBase> CValueList::CNameEnum::nextConst() {
  if (!hasMore_) throw CEndOfEnumError(this, nullptr);
  // A name added or removed since the walk began may have freed its nodes.
  if (table_->getChanges() != changes_) {
    throw CInvalidObjectStateError(String(L"the value list changed while its names were read"),
                                   this, nullptr);
  }
  PC<IBase> name(node_->value.name.get());
  // The walk stands one node ahead of the caller, so the name is taken before this step moves
  // node_.
  hasMore_ = advance();
  return name;
}

}  // namespace quon
