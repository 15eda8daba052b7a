#ifndef QUON_CORE_CONTAINERS_SORTORDER_H
#define QUON_CORE_CONTAINERS_SORTORDER_H

namespace quon {

// Direction of an array sort by the elements' own order (IComparable).
// Ascending puts null elements first, descending last.
enum class SortOrder { kAscending, kDescending };

}  // namespace quon

#endif  // QUON_CORE_CONTAINERS_SORTORDER_H
