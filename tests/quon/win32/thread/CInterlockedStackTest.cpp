#include "quon/core/CInterlockedStack.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "tests/support/Processes.h"

namespace quon {
namespace internal {
namespace {

using Node = CInterlockedStack::Node;

TEST(CInterlockedStackTest, LastPushedComesFirstAndPopAllTakesTheRestInOrder) {
  CInterlockedStack stack;
  EXPECT_EQ(nullptr, stack.pop());
  EXPECT_EQ(nullptr, stack.popAll());
  Node nodes[4];
  for (Node& node : nodes) stack.push(&node);
  EXPECT_EQ(&nodes[3], stack.pop());
  Node* rest = stack.popAll();
  ASSERT_EQ(&nodes[2], rest);
  ASSERT_EQ(&nodes[1], rest->next);
  ASSERT_EQ(&nodes[0], rest->next->next);
  EXPECT_EQ(nullptr, rest->next->next->next);
  EXPECT_EQ(nullptr, stack.pop());
}

// Two threads pop and push back the same few nodes as fast as they can:
// no node is ever held by both at once, and every node is back at the end.
TEST(CInterlockedStackTest, TwoThreadsNeverHoldTheSameNode) {
  constexpr int kNodes = 3;
  constexpr int kRounds = 20000;
  CInterlockedStack stack;
  Node nodes[kNodes];
  std::atomic<int> holders[kNodes];
  for (int i = 0; i < kNodes; ++i) {
    holders[i] = 0;
    stack.push(&nodes[i]);
  }
  std::atomic<int> clashes{0};
  testing_support::runTogether(2, [&](int) {
    for (int round = 0; round < kRounds; ++round) {
      Node* node = stack.pop();
      if (!node) continue;
      std::atomic<int>& holder = holders[node - nodes];
      if (holder.fetch_add(1) != 0) ++clashes;
      holder.fetch_sub(1);
      stack.push(node);
    }
  });
  EXPECT_EQ(0, clashes.load());
  int back = 0;
  for (Node* node = stack.popAll(); node; node = node->next) ++back;
  EXPECT_EQ(kNodes, back);
}

}  // namespace
}  // namespace internal
}  // namespace quon
