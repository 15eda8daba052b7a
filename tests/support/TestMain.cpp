// main of the GoogleTest programs.

#include "tests/support/TestProgram.h"

int main(int argc, char** argv) { return testing_support::runTestProgram(argc, argv); }
