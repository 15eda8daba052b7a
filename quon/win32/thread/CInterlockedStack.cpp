/*
 * A lock-free stack over the Windows interlocked list, whose header is built in place in head_.
 * The constructor must have run before any push or pop.
 */
#include "quon/core/CInterlockedStack.h"

#include <windows.h>

namespace quon {
namespace internal {
namespace {

// The header takes 8 bytes in 32-bit Windows builds and 16 in 64-bit ones, so a 64-bit build stops
// here.
static_assert(sizeof(SLIST_HEADER) == 8 && alignof(SLIST_HEADER) <= 8, "the head fits its place");
static_assert(sizeof(SLIST_ENTRY) == sizeof(CInterlockedStack::Node::next),
              "a node starts with a list entry");

PSLIST_ENTRY entryOf(CInterlockedStack::Node* node) { return reinterpret_cast<PSLIST_ENTRY>(node); }

CInterlockedStack::Node* nodeOf(PSLIST_ENTRY entry) {
  return reinterpret_cast<CInterlockedStack::Node*>(entry);
}

}  // namespace

CInterlockedStack::CInterlockedStack() noexcept {
  InitializeSListHead(reinterpret_cast<PSLIST_HEADER>(head_));
}

void CInterlockedStack::push(Node* node) noexcept {
  InterlockedPushEntrySList(reinterpret_cast<PSLIST_HEADER>(head_), entryOf(node));
}

CInterlockedStack::Node* CInterlockedStack::pop() noexcept {
  return nodeOf(InterlockedPopEntrySList(reinterpret_cast<PSLIST_HEADER>(head_)));
}

// Takes the whole chain in one step, last pushed first; null when empty.
CInterlockedStack::Node* CInterlockedStack::popAll() noexcept {
  return nodeOf(InterlockedFlushSList(reinterpret_cast<PSLIST_HEADER>(head_)));
}

}  // namespace internal
}  // namespace quon
