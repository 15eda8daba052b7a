#ifndef TESTS_SUPPORT_TESTPROGRAM_H
#define TESTS_SUPPORT_TESTPROGRAM_H

namespace testing_support {

// The body of every GoogleTest program's main: runs the tests with the case
// labels printed (CaseLabel.h), then fails the program, naming each on
// stderr, when a thread other than the calling one is still alive. Wine 8
// can crash a process that exits while a second thread of its own is alive,
// long after its tests passed, so every test ends the threads it starts.
// Returns the exit code for main.
int runTestProgram(int argc, char** argv);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TESTPROGRAM_H
