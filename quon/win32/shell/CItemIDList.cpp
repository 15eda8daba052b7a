#include "quon/win32/shell/CItemIDList.h"

#include <objbase.h>

#include <cstring>

#include "quon/core/Check.h"

namespace quon {
namespace win32 {

namespace {

// Items may have odd sizes and so start at odd addresses; copying the bytes avoids an unaligned
// read.
inline USHORT countAt(const void* item) noexcept {
  USHORT count;
  std::memcpy(&count, item, sizeof count);
  return count;
}

}  // namespace

CItemIDList::CItemIDList(LPITEMIDLIST list, Take take) {
  if (take == Take::kCopy) {
    copyFrom(list);
  } else {
    list_.reset(list);
  }
}

CItemIDList::CItemIDList(const CItemIDList& other) : CObject(other) { copyFrom(other.get()); }

int CItemIDList::sizeOf(LPCITEMIDLIST list) noexcept {
  if (!list) return 0;
  int size = 0;
  const BYTE* at = reinterpret_cast<const BYTE*>(list);
  // Item counts of 20 and 30 followed by 0 give 50.
  for (USHORT count; (count = countAt(at + size)) != 0;) size += count;
  return size;
}

LPITEMIDLIST CItemIDList::join(const void* first, int firstSize, const void* second,
                               int secondSize) {
  BYTE* copy = static_cast<BYTE*>(CoTaskMemAlloc(firstSize + secondSize + 2));
  if (firstSize) std::memcpy(copy, first, firstSize);
  if (secondSize) std::memcpy(copy + firstSize, second, secondSize);
  copy[firstSize + secondSize] = 0;
  copy[firstSize + secondSize + 1] = 0;
  return reinterpret_cast<LPITEMIDLIST>(copy);
}

void CItemIDList::copyFrom(LPCITEMIDLIST list) {
  list_.reset(list ? join(list, sizeOf(list), nullptr, 0) : nullptr);
}

void CItemIDList::append(const CItemIDList* other) {
  const LPCITEMIDLIST tail = other ? other->get() : nullptr;
  list_.reset(join(get(), sizeOf(get()), tail, sizeOf(tail)));
}

void CItemIDList::appendItem(LPCITEMIDLIST item) {
  QUON_DCHECK(item);
  list_.reset(join(get(), sizeOf(get()), item, countAt(item)));
}

bool CItemIDList::removeLast() {
  if (isNull() || isEmpty()) return false;
  const BYTE* at = reinterpret_cast<const BYTE*>(get());
  int lastStart = 0;
  for (int offset = 0; countAt(at + offset) != 0; offset += countAt(at + offset)) {
    lastStart = offset;
  }
  list_.reset(join(get(), lastStart, nullptr, 0));
  return true;
}

void CItemIDList::split(P<CItemIDList>& parent, P<CItemIDList>& last) const {
  parent = cloneItemIDList(this);
  if (parent->removeLast()) {
    const int parentSize = sizeOf(parent->get());
    const BYTE* lastItem = reinterpret_cast<const BYTE*>(get()) + parentSize;
    last = createItemIDList(join(lastItem, countAt(lastItem), nullptr, 0));
  } else {
    last = std::move(parent);
    parent = nullptr;
  }
}

LPCITEMIDLIST CItemIDList::getFirstItem() const noexcept { return isEmpty() ? nullptr : get(); }

LPCITEMIDLIST CItemIDList::getNextItem(LPCITEMIDLIST item) noexcept {
  const BYTE* next = reinterpret_cast<const BYTE*>(item) + countAt(item);
  return countAt(next) == 0 ? nullptr : reinterpret_cast<LPCITEMIDLIST>(next);
}

P<CItemIDList> createItemIDList() { return P<CItemIDList>::adopt(new CItemIDList()); }

P<CItemIDList> createItemIDList(LPITEMIDLIST list) {
  return P<CItemIDList>::adopt(new CItemIDList(list, CItemIDList::Take::kAdopt));
}

P<CItemIDList> cloneItemIDList(const CItemIDList* list) {
  QUON_DCHECK(list);
  return P<CItemIDList>::adopt(new CItemIDList(*list));
}

}  // namespace win32
}  // namespace quon
