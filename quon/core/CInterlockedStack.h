#ifndef QUON_CORE_CINTERLOCKEDSTACK_H
#define QUON_CORE_CINTERLOCKEDSTACK_H

namespace quon {
namespace internal {

// A last-in first-out list that threads push to and pop from without a
// lock: the system's interlocked singly linked list (defined in
// quon/win32/thread/CInterlockedStack.cpp, so that the core includes no
// Windows header). A node must not be
// freed while it is on the list; one taken off by another thread may be
// freed while a pop is about to read it (the system's pop survives that).
//
//   CInterlockedStack::Node node;
//   stack.push(&node);
//   CInterlockedStack::Node* top = stack.pop();  // &node
class CInterlockedStack {
 public:
  // The link a node carries while it is on a list; 8-byte aligned, as the
  // system wants it.
  struct alignas(8) Node {
    Node* next;
  };

  CInterlockedStack() noexcept;
  CInterlockedStack(const CInterlockedStack&) = delete;
  CInterlockedStack& operator=(const CInterlockedStack&) = delete;

  // Puts |node| on top.
  void push(Node* node) noexcept;
  // Takes the top node off; null when the list is empty.
  Node* pop() noexcept;
  // Takes every node off at once: the top one, linked through next down to
  // the last (whose next is null); null when the list was empty.
  Node* popAll() noexcept;

 private:
  alignas(8) unsigned char head_[8];  // the system's list head
};

}  // namespace internal
}  // namespace quon

#endif  // QUON_CORE_CINTERLOCKEDSTACK_H
