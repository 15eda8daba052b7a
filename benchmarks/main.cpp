/*
 * Hands the command line to runAll, whose result becomes the exit code.
 */
namespace bench {
int runAll(int argc, char** argv);
}

int main(int argc, char** argv) { return bench::runAll(argc, argv); }
