#ifndef TESTS_SUPPORT_OBJECTS_H
#define TESTS_SUPPORT_OBJECTS_H

#include <atomic>

#include "quon/core/CObject.h"

namespace testing_support {

// A library object that counts its destructions in a counter the test owns.
class CTracked : public quon::CObject {
 public:
  explicit CTracked(std::atomic<int>* destroyed) : destroyed_(destroyed) {}
  ~CTracked() override { ++*destroyed_; }

 private:
  std::atomic<int>* destroyed_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_OBJECTS_H
