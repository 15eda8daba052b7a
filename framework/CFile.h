#ifndef FRAMEWORK_CFILE_H
#define FRAMEWORK_CFILE_H

#include <windows.h>

// A file opened for reading and shared with nobody while it is open, so
// that no one changes it under the reader. Closed when the object goes.
class CFile {
 public:
  CFile() = default;
  ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Opens |path| read-only and not shared; false when it cannot be opened
  // (missing, a folder, or open elsewhere). Closes any file opened before.
  bool Open(const wchar_t* path);

  // Stores the file's length in bytes in |length|; false when the length
  // cannot be told.
  bool GetLength(ULONGLONG* length) const;

  // Reads up to |count| bytes into |buffer| and returns how many arrived:
  // fewer than |count| only at the end of the file or after a read error.
  UINT Read(void* buffer, UINT count);

  void Close();

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

#endif  // FRAMEWORK_CFILE_H
