#include "framework/CFile.h"

CFile::~CFile() { Close(); }

bool CFile::Open(const wchar_t* path) {
  Close();
  handle_ =
      CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return handle_ != INVALID_HANDLE_VALUE;
}

bool CFile::GetLength(ULONGLONG* length) const {
  LARGE_INTEGER size;
  if (handle_ == INVALID_HANDLE_VALUE || !GetFileSizeEx(handle_, &size)) return false;
  *length = static_cast<ULONGLONG>(size.QuadPart);
  return true;
}

UINT CFile::Read(void* buffer, UINT count) {
  // ReadFile may hand over less than asked for; keep going until the file
  // ends or fails.
  UINT total = 0;
  while (total < count && handle_ != INVALID_HANDLE_VALUE) {
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with zero bytes, so that case must stop the loop
    // too, or it would never end.
    if (!ReadFile(handle_, static_cast<BYTE*>(buffer) + total, count - total, &got, nullptr) ||
        got == 0) {
      break;
    }
    total += got;
  }
  return total;
}

void CFile::Close() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  handle_ = INVALID_HANDLE_VALUE;
}
