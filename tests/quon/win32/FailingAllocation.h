#ifndef TESTS_QUON_WIN32_FAILINGALLOCATION_H
#define TESTS_QUON_WIN32_FAILINGALLOCATION_H

// The global allocation functions of the test program that links
// FailingAllocation.cpp, replaced so that a test can make one fail.
namespace testing_support {

// The next operator new (of any thread) raises std::bad_alloc; later ones
// allocate again.
void failNextAllocation();

}  // namespace testing_support

#endif  // TESTS_QUON_WIN32_FAILINGALLOCATION_H
