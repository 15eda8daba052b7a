#ifndef BENCHMARKS_TEXT_WXSETUP_H
#define BENCHMARKS_TEXT_WXSETUP_H

namespace bench {

// Initialises wxWidgets once for the process, before the first wx peer runs.
void ensureWxInitialized();

}  // namespace bench

#endif  // BENCHMARKS_TEXT_WXSETUP_H
