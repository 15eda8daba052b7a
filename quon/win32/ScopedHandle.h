#ifndef QUON_WIN32_SCOPEDHANDLE_H
#define QUON_WIN32_SCOPEDHANDLE_H

#include <windows.h>

namespace quon {
namespace win32 {

// Owns one kernel handle and closes it when it goes; null and
// INVALID_HANDLE_VALUE both mean none, since Windows calls answer either.
class ScopedHandle {
 public:
  ScopedHandle() noexcept : handle_(nullptr) {}
  explicit ScopedHandle(HANDLE handle) noexcept : handle_(handle) {}
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  ~ScopedHandle() { close(); }

  // Takes |handle| after closing the one held.
  void reset(HANDLE handle) noexcept {
    close();
    handle_ = handle;
  }

  bool isValid() const noexcept { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const noexcept { return handle_; }

 private:
  void close() noexcept {
    if (isValid()) CloseHandle(handle_);
    handle_ = nullptr;
  }

  HANDLE handle_;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SCOPEDHANDLE_H
