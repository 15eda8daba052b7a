#ifndef TESTS_SUPPORT_THREADS_H
#define TESTS_SUPPORT_THREADS_H

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The threads of the own process. Wine 8 can crash a process that exits
// while a second thread of its own is alive, long after its work passed, so
// the test programs (and the benchmark program's checks) end with none.
// Needs no GoogleTest, so that the benchmark program builds it too.
namespace testing_support {

// The ids of this process's threads other than the calling one, as the
// system lists them now; nothing when it cannot list them.
std::optional<std::vector<DWORD>> otherThreadIds();

// |threadId| for a reader: the id, and the module its start address lies
// in with the offset there (for addr2line), when the system tells them.
std::string describeThread(DWORD threadId);

// Whether the process has no thread but the calling one; when it has, says
// so on stderr, naming |program| and each other thread.
bool onlyThisThreadIsLeft(const char* program);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_THREADS_H
