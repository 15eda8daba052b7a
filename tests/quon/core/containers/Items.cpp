/*
 * Turns test items into comma-separated names and names back into items, so that tests can state
 * container contents as short strings.
 */
#include "tests/quon/core/containers/Items.h"

#include <sstream>

#include "quon/core/containers/IArray.h"
#include "quon/core/containers/IConstArray.h"
#include "quon/core/containers/IConstEnum.h"

namespace quon_test {
namespace {

std::string nameOf(const quon::IBase* element) {
  if (!element) return "-";
  const CItem* item = dynamic_cast<const CItem*>(element);
  return item ? item->name() : "?";
}

template <class Array>
std::string joined(const Array& array) {
  std::string result;
  for (int i = 0; i < array.getCount(); ++i) result += (i ? "," : "") + nameOf(array.get(i));
  return result;
}

}  // namespace

// Only first letters count, so a1 and a2 give 0. other must refer to a CItem, as the reference
// cast throws std::bad_cast for a different class.
int CItem::compareTo(quon::IBase* other) const {
  const CItem& item = dynamic_cast<const CItem&>(*other);
  return name_[0] < item.name_[0] ? -1 : (name_[0] > item.name_[0] ? 1 : 0);
}

CItem* World::operator[](const std::string& name) {
  if (name == "-") return nullptr;
  // A first use inserts a null pointer, which the next line fills. The item keeps the address of
  // alive_, so the World must outlive its items.
  quon::P<CItem>& item = items_[name];
  if (!item) item = quon::P<CItem>::adopt(new CItem(name, &alive_));
  return item.get();
}

std::string contents(const quon::IArray& array) { return joined(array); }
std::string contents(const quon::IConstArray& array) { return joined(array); }

std::string drain(quon::IConstEnum& elements) {
  std::string result;
  for (bool first = true; elements.hasMore(); first = false) {
    result += (first ? "" : ",") + nameOf(elements.nextConst().get());
  }
  return result;
}

quon::P<quon::IArray> arrayOf(World& world, const std::string& names) {
  quon::P<quon::IArray> array = quon::createArray();
  std::istringstream parts(names);
  // An empty names string yields no parts and so an empty array.
  for (std::string name; std::getline(parts, name, ',');) array->add(world[name]);
  return array;
}

}  // namespace quon_test
