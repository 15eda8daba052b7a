#ifndef QUON_WIN32_SHELL_CITEMIDLIST_H
#define QUON_WIN32_SHELL_CITEMIDLIST_H

#include <windows.h>

#include <shlobj.h>

#include "quon/core/CObject.h"
#include "quon/core/P.h"
#include "quon/win32/internal/TaskMemory.h"

namespace quon {
namespace win32 {

// One shell item-ID list, owned, in COM task memory (CoTaskMemAlloc /
// CoTaskMemFree), so that shell calls can take and return it as it is.
// Terms used below: the null list is no list at all; the empty list has a
// first count of 0 and names the desktop; the size of a list is the sum of
// its item counts without the terminating zero. Every operation that
// replaces the list frees the old one.
//
//   CItemIDList path;                        // null
//   path.appendItem(item);                   // one item
//   P<CItemIDList> parent, last;
//   path.split(parent, last);                // parent empty, last the item
class CItemIDList : public CObject {
 public:
  // How the raw-list constructor takes its list.
  enum class Take { kCopy, kAdopt };

  CItemIDList() noexcept = default;
  // kAdopt: |list| must come from the task allocator.
  CItemIDList(LPITEMIDLIST list, Take take);
  CItemIDList(const CItemIDList& other);
  CItemIDList& operator=(const CItemIDList&) = delete;

  void assign(const CItemIDList& other) { copyFrom(other.get()); }
  // A copy of |list| (size + 2 bytes); null gives the null list.
  void copyFrom(LPCITEMIDLIST list);
  // This list's items, then |other|'s; a null list on either side adds
  // nothing.
  void append(const CItemIDList* other);
  // This list's items, then the one |item| (not null; its count bytes).
  void appendItem(LPCITEMIDLIST item);
  // Drops the last item; false (and no change) for the null and the empty
  // list.
  bool removeLast();
  // |parent| := a copy without the last item, |last| := that item alone.
  // For the null or the empty list: parent null, last a copy of this list.
  void split(P<CItemIDList>& parent, P<CItemIDList>& last) const;

  bool isNull() const noexcept { return !list_.isValid(); }
  bool isEmpty() const noexcept { return list_.isValid() && list_.get()->mkid.cb == 0; }
  // Null for the null and the empty list.
  LPCITEMIDLIST getFirstItem() const noexcept;
  // The item after |item|, or null at the terminator.
  static LPCITEMIDLIST getNextItem(LPCITEMIDLIST item) noexcept;
  // The raw list for shell calls; null for the null list.
  LPITEMIDLIST get() const noexcept { return list_.get(); }

  // Sum of the item counts of |list| without the terminator; 0 for null.
  static int sizeOf(LPCITEMIDLIST list) noexcept;

 private:
  // A new list of the |firstSize| bytes at |first|, then the |secondSize|
  // at |second|, then the terminator.
  static LPITEMIDLIST join(const void* first, int firstSize, const void* second, int secondSize);

  internal::TaskMemory<ITEMIDLIST> list_;
};

// A new counted null list.
P<CItemIDList> createItemIDList();
// A new counted list that adopts |list| (task memory or null).
P<CItemIDList> createItemIDList(LPITEMIDLIST list);
// A new counted copy of |list| (not null).
P<CItemIDList> cloneItemIDList(const CItemIDList* list);

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SHELL_CITEMIDLIST_H
