#ifndef QUON_WIN32_SYSTEM_IDLECALLBACKNODE_H
#define QUON_WIN32_SYSTEM_IDLECALLBACKNODE_H

#include "quon/core/IBase.h"

namespace quon {

// One entry of the system object's idle-callback list (ISystem::
// getCallbackList), a singly linked list that callers link and unlink
// themselves. Nodes are made with new: the system object deletes the nodes
// still linked when it goes, dropping the keep-alive reference of counted
// ones.
//
//   auto* node = new IdleCallbackNode{owner, true, &onIdle, state, nullptr};
//   owner->addRef();  // the reference the counted node holds
//   node->next = *system->getCallbackList();
//   *system->getCallbackList() = node;  // under the caller's care for threads
struct IdleCallbackNode {
  IBase* keepAlive;  // may be null
  bool counted;      // keepAlive holds a reference that the node drops
  void (*callback)(void* userData);
  void* userData;
  IdleCallbackNode* next;  // null at the end
};

}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_IDLECALLBACKNODE_H
