#ifndef BENCHMARKS_WIN32_HANDLES_H
#define BENCHMARKS_WIN32_HANDLES_H

#include <windows.h>

#include "tests/support/Owners.h"

namespace bench {

// The owners of the test-support library (tests/support/Owners.h), by the
// names the benchmarks use.

// Owns one system handle of a kind whose free call is |free|; null is none.
template <class Handle, auto free>
using Scoped = testing_support::TOwned<Handle, free>;

using ScopedIcon = testing_support::OwnedIcon;
using ScopedBitmap = testing_support::TOwnedGdiObject<HBITMAP>;
using ScopedMemoryDC = testing_support::OwnedMemoryDC;
using ScopedKey = testing_support::OwnedKey;
// A text the system allocated with LocalAlloc (FORMAT_MESSAGE_ALLOCATE_BUFFER).
using LocalText = testing_support::TOwnedLocalMemory<wchar_t>;

}  // namespace bench

#endif  // BENCHMARKS_WIN32_HANDLES_H
