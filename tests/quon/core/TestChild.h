#ifndef TESTS_QUON_CORE_TESTCHILD_H
#define TESTS_QUON_CORE_TESTCHILD_H

// The helper program the core tests start in processes of their own
// (TestChild.cpp); the build puts it beside them.
constexpr wchar_t kChild[] = L"quon_core_test_child.exe";

#endif  // TESTS_QUON_CORE_TESTCHILD_H
