#ifndef QUON_CORE_VALUES_CVALUELIST_H
#define QUON_CORE_VALUES_CVALUELIST_H

#include <cstdint>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/core/containers/IConstEnum.h"
#include "quon/core/values/IValueList.h"
#include "quon/core/values/TSimpleHashTable.h"

namespace quon {

// Whether a value list tells names apart by letter case.
enum class KeyCase { kSensitive, kIgnored };

// The library's value list over a TSimpleHashTable. Its table key is the
// name itself, or the name lower-cased (IString::toLowerCase) when case is
// ignored.
class CValueList : public CObject, public virtual IValueList {
 public:
  // One entry: the name as first stored and the value.
  struct Entry {
    String name;
    P<IBase> value;
  };
  using Table = TSimpleHashTable<String, Entry>;

  // The names of a list in table order: bucket by bucket, each chain from
  // its head. It holds no reference to the list.
  class CNameEnum : public CObject, public virtual IConstEnum {
   public:
    explicit CNameEnum(const Table* table);
    bool hasMore() override { return hasMore_; }
    int getCount() override { return -1; }
    PC<IBase> nextConst() override;
    void reset() override;

   private:
    bool advance();

    const Table* table_;
    Table::Node* const* buckets_;
    int bucketCount_;
    std::uint32_t changes_;
    int bucket_;
    const Table::Node* node_;
    bool hasMore_;
  };

  explicit CValueList(KeyCase keys);
  // A new empty list with count 1, adopted by the pointer.
  static P<CValueList> create(KeyCase keys);

  bool isCaseSensitive() const override;
  bool contains(const String& name) const override;
  P<IBase> get(const String& name) const override;
  bool getBool(const String& name, bool fallback) const override;
  std::int32_t getInt(const String& name, std::int32_t fallback) const override;
  std::int64_t getInt64(const String& name, std::int64_t fallback) const override;
  float getFloat(const String& name, float fallback) const override;
  double getDouble(const String& name, double fallback) const override;
  String getString(const String& name, const String& fallback) const override;
  P<IURI> getURI(const String& name, const IURI* fallback) const override;
  P<IValueList> getValueList(const String& name, IValueList* fallback) const override;
  P<IArray> getValueListArray(const String& name) const override;
  bool set(const String& name, IBase* value) override;
  bool setInt(const String& name, std::int32_t value) override;
  bool setInt64(const String& name, std::int64_t value) override;
  bool setBool(const String& name, bool value) override;
  bool setDouble(const String& name, double value) override;
  bool setFloat(const String& name, float value) override;
  bool setString(const String& name, const String& value) override;
  bool setObject(const String& name, IBase* value) override;
  bool setValueListArray(const String& name, P<IArray> array) override;
  bool remove(const String& name) override;
  void clear() override;
  P<IConstEnum> getNames() const override;
  P<IValueList> clone() const override;
  void assign(const IValueList* other) override;

  // The value under |name| as a string; the null string when there is none
  // or it is no string.
  String getStringValue(const String& name) const;
  // The table, for tests and diagnostics.
  const Table& table() const { return table_; }

 private:
  String keyOf(const String& name) const;
  // The value without an added reference, or null.
  IBase* find(const String& name) const;

  Table table_;
  bool caseSensitive_;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_CVALUELIST_H
