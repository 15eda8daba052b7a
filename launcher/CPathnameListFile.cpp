#include "launcher/CPathnameListFile.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <new>

#include "framework/CFile.h"

namespace {

constexpr wchar_t kSwappedByteOrderMark = 0xFFFE;

}  // namespace

bool CPathnameListFile::Load(const wchar_t* path) {
  CFile file;
  ULONGLONG length = 0;
  if (!file.Open(path) || !file.GetLength(&length)) return false;

  // Whole code units plus a terminating zero; the odd last byte of an odd
  // length shares the terminator's unit. Mend: sized in 64 bits, so that a
  // file this process cannot hold is a failed load; the plain L + 2 in 32
  // bits wraps, and the read would overrun the block.
  const uint64_t units = length / 2 + 1;
  if (units > PTRDIFF_MAX / sizeof(wchar_t) || length > UINT_MAX) return false;
  std::unique_ptr<wchar_t[]> text(new (std::nothrow) wchar_t[static_cast<size_t>(units)]);
  if (!text) return false;
  const UINT bytes = static_cast<UINT>(length);
  if (file.Read(text.get(), bytes) != bytes) return false;
  file.Close();

  CStringArray paths;
  const size_t count = static_cast<size_t>(length / 2);
  if (count > 0) {
    text[count] = L'\0';
    if (text[0] == kSwappedByteOrderMark) {
      for (size_t i = 0; i < count; ++i) {
        text[i] = static_cast<wchar_t>(((text[i] & 0xFF) << 8) | ((text[i] >> 8) & 0xFF));
      }
    }
    // The first unit is the byte-order mark, whether or not it is one.
    const wchar_t* line = text.get() + 1;
    while (*line) {
      const wchar_t* end = line;
      while (*end && *end != L'\n') ++end;
      CString piece(line, static_cast<int>(end - line));
      if (!piece.Trim().IsEmpty()) paths.Add(piece);
      line = *end ? end + 1 : end;
    }
  }
  paths_ = paths;
  return true;
}
