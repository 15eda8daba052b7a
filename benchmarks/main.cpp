#include "benchmarks/Ratio.h"

int main(int argc, char** argv) { return bench::runAll(argc, argv); }
