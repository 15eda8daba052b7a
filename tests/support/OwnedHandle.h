#ifndef TESTS_SUPPORT_OWNEDHANDLE_H
#define TESTS_SUPPORT_OWNEDHANDLE_H

#include <windows.h>

#include <memory>

namespace testing_support {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
// Owns a kernel handle; null is none (wrap a call's INVALID_HANDLE_VALUE as null).
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace testing_support

#endif  // TESTS_SUPPORT_OWNEDHANDLE_H
