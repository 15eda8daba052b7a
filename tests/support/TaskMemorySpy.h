#ifndef TESTS_SUPPORT_TASKMEMORYSPY_H
#define TESTS_SUPPORT_TASKMEMORYSPY_H

namespace testing_support {

// Watches the task allocator (CoTaskMemAlloc and the shell's allocator) for
// its lifetime through the system's malloc spy: the blocks made meanwhile,
// and how many of them are not freed yet. One at a time per process.
class ScopedTaskMemorySpy {
 public:
  ScopedTaskMemorySpy();
  ScopedTaskMemorySpy(const ScopedTaskMemorySpy&) = delete;
  ScopedTaskMemorySpy& operator=(const ScopedTaskMemorySpy&) = delete;
  ~ScopedTaskMemorySpy();

  // Whether the system took the spy.
  bool registered() const { return registered_; }
  int made() const;
  int live() const;

 private:
  bool registered_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TASKMEMORYSPY_H
