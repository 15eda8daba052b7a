#ifndef TESTS_SUPPORT_TESTPROGRAM_H
#define TESTS_SUPPORT_TESTPROGRAM_H

namespace testing_support {

// The body of every GoogleTest program's main: runs the tests with the case
// labels printed (CaseLabel.h). Returns the exit code for main.
int RunTestProgram(int argc, char** argv);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TESTPROGRAM_H
