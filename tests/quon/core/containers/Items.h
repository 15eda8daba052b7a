#ifndef TESTS_QUON_CORE_CONTAINERS_ITEMS_H
#define TESTS_QUON_CORE_CONTAINERS_ITEMS_H

#include <map>
#include <string>
#include <vector>

#include "quon/core/CObject.h"
#include "quon/core/IComparable.h"
#include "quon/core/P.h"

namespace quon {
class IArray;
class IConstArray;
class IConstEnum;
}  // namespace quon

namespace quon_test {

// Named counted elements that a test owns through one World. Each item
// orders by the first letter of its name, so "a1" and "a2" rank equal but
// are two objects. The World counts the items still alive, so that a test
// sees every reference taken released again.
class CItem : public quon::CObject, public virtual quon::IComparable {
 public:
  CItem(std::string name, int* alive) : name_(std::move(name)), alive_(alive) { ++*alive_; }
  ~CItem() override { --*alive_; }

  const std::string& name() const { return name_; }
  int compareTo(quon::IBase* other) const override;

 private:
  std::string name_;
  int* alive_;
};

class World {
 public:
  // The item of |name|, made on first use; "-" gives null.
  CItem* operator[](const std::string& name);
  // Drops the world's own references.
  void release() { items_.clear(); }
  int alive() const { return alive_; }

 private:
  int alive_ = 0;
  std::map<std::string, quon::P<CItem>> items_;
};

// The names of the elements, comma-separated, "-" for null and "?" for an
// object that is no item: "a,-,b".
std::string contents(const quon::IArray& array);
std::string contents(const quon::IConstArray& array);
// What the enumeration still yields, by nextConst, in the same form.
std::string drain(quon::IConstEnum& elements);
// An array of the items named in |names| ("a,b,-").
quon::P<quon::IArray> arrayOf(World& world, const std::string& names);

}  // namespace quon_test

#endif  // TESTS_QUON_CORE_CONTAINERS_ITEMS_H
