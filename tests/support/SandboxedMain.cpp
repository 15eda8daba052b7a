// main of the test programs that delete, move or copy files: under Wine it
// runs no test unless the prefix's home and recycle bin are the build's
// throwaway folders (tools/wine-env.sh), so that a wrong path cannot reach
// the real home folder through the prefix's links.

#include <cstdio>
#include <string>

#include "tests/support/Sandbox.h"
#include "tests/support/TestProgram.h"

int main(int argc, char** argv) {
  std::string why;
  if (!testing_support::isSandboxed(&why)) {
    std::fprintf(stderr, "Refusing to run tests with file operations: %s\n", why.c_str());
    return 1;
  }
  return testing_support::runTestProgram(argc, argv);
}
