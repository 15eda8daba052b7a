#ifndef QUON_CORE_VALUES_TSIMPLEHASHTABLE_H
#define QUON_CORE_VALUES_TSIMPLEHASHTABLE_H

#include <cstdint>
#include <utility>

#include "quon/core/values/CSimpleHashTableTemplateBase.h"
#include "quon/text/String.h"

namespace quon {

// Key rules of the table for String keys: the key's hashCode, and equality
// over the whole string.
inline std::uint32_t hashOfKey(const String& key) {
  return static_cast<std::uint32_t>(key->hashCode());
}
inline bool sameKey(const String& a, const String& b) {
  return a->getLength() == b->getLength() && a->equals(b.get(), 0, -1);
}

// A chained hash table from K to V. Each bucket is a chain of nodes, newest
// first; a rehash moves the nodes of each old chain, head first, to the
// heads of the new chains, which may reverse their order. The table takes
// no lock.
//
//   TSimpleHashTable<String, int> table;
//   std::uint32_t hash;
//   if (!table.find(key, hash)) table.put(key, hash, 1);
template <class K, class V>
class TSimpleHashTable : public CSimpleHashTableTemplateBase {
 public:
  struct Node {
    std::uint32_t hash;
    K key;
    V value;
    Node* next;
  };

  TSimpleHashTable() noexcept : buckets_(nullptr) {}
  ~TSimpleHashTable() override { clearNodes(); }

  // The node of |key|, or null; |hash| receives the key's hash either way.
  Node* find(const K& key, std::uint32_t& hash) const {
    hash = hashOfKey(key);
    if (bucketCount_ == 0) return nullptr;
    for (Node* node = buckets_[hash % static_cast<std::uint32_t>(bucketCount_)]; node;
         node = node->next) {
      if (node->hash == hash && sameKey(node->key, key)) return node;
    }
    return nullptr;
  }
  Node* find(const K& key) const {
    std::uint32_t hash;
    return find(key, hash);
  }

  // Stores |value| under |key|, whose hash find gave: replaces the value of
  // a present key, else adds a node at the head of its chain (rehashing
  // first when the table is full enough). Returns the node.
  Node* put(const K& key, std::uint32_t hash, V value) {
    if (bucketCount_ > 0) {
      for (Node* node = buckets_[hash % static_cast<std::uint32_t>(bucketCount_)]; node;
           node = node->next) {
        if (node->hash == hash && sameKey(node->key, key)) {
          node->value = std::move(value);
          return node;
        }
      }
    }
    if (needsRehash()) rehash();
    Node*& head = buckets_[hash % static_cast<std::uint32_t>(bucketCount_)];
    head = new Node{hash, key, std::move(value), head};
    ++count_;
    ++changes_;
    return head;
  }

  // Removes the entry of |key|; true when there was one.
  bool remove(const K& key) {
    if (bucketCount_ == 0) return false;
    std::uint32_t hash = hashOfKey(key);
    for (Node** link = &buckets_[hash % static_cast<std::uint32_t>(bucketCount_)]; *link;
         link = &(*link)->next) {
      Node* node = *link;
      if (node->hash == hash && sameKey(node->key, key)) {
        *link = node->next;
        delete node;
        --count_;
        ++changes_;
        return true;
      }
    }
    return false;
  }

  // Grows the bucket array (see the base) and moves every node over.
  void rehash() {
    int newCount = grownBucketCount();
    Node** grown = new Node*[newCount]();
    for (int b = 0; b < bucketCount_; ++b) {
      for (Node* node = buckets_[b]; node;) {
        Node* next = node->next;
        Node*& head = grown[node->hash % static_cast<std::uint32_t>(newCount)];
        node->next = head;
        head = node;
        node = next;
      }
    }
    delete[] buckets_;
    buckets_ = grown;
    bucketCount_ = newCount;
    ++changes_;
  }

  // Destroys every node and frees the bucket array.
  void clear() {
    clearNodes();
    ++changes_;
  }

  // The chain heads, for walks; null while there are no buckets.
  Node* const* buckets() const noexcept { return buckets_; }

 private:
  void clearNodes() noexcept {
    for (int b = 0; b < bucketCount_; ++b) {
      for (Node* node = buckets_[b]; node;) {
        Node* next = node->next;
        delete node;
        node = next;
      }
    }
    delete[] buckets_;
    buckets_ = nullptr;
    bucketCount_ = 0;
    count_ = 0;
  }

  Node** buckets_;
};

}  // namespace quon

#endif  // QUON_CORE_VALUES_TSIMPLEHASHTABLE_H
