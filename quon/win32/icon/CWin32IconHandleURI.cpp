#include "quon/win32/icon/CWin32IconHandleURI.h"

#include <cstdint>

#include "quon/text/format/NumberConversion.h"

namespace quon {
namespace win32 {

namespace {

String handlePath(HICON handle) {
  // The handle's bits as an unsigned number: int64ToString of a value that
  // never has the sign bit on a 32- or 64-bit Windows handle.
  return String(L"/") +
         int64ToString(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(handle)));
}

}  // namespace

CWin32IconHandleURI::CWin32IconHandleURI(HICON handle)
    : CURI(String(L"winHandle"), handlePath(handle), String(), String(), String(), String(),
           String()),
      handle_(handle) {}

CWin32IconHandleURI::~CWin32IconHandleURI() = default;

HICON CWin32IconHandleURI::detachHandle() { return handle_.detach(); }

}  // namespace win32
}  // namespace quon
