#ifndef LAUNCHER_CPATHNAMELISTFILE_H
#define LAUNCHER_CPATHNAMELISTFILE_H

#include "framework/CString.h"
#include "framework/CStringArray.h"

// The paths of one list file: UTF-16 text, one path a line, written by
// whoever starts the launcher with "-audiocd" or "-datacd".
class CPathnameListFile {
 public:
  CPathnameListFile() = default;
  virtual ~CPathnameListFile() = default;

  // Reads |path| whole and replaces the list with its lines: the first code
  // unit is taken as the byte-order mark (a big-endian mark makes the rest
  // byte-swapped), lines end at line feeds, are trimmed of white space and
  // dropped when empty, and a zero unit ends the text. False, with the list
  // left as it was, when the file cannot be opened, is too large to hold in
  // memory, or delivers fewer bytes than its length.
  bool Load(const wchar_t* path);

  int GetCount() const { return paths_.GetCount(); }

  // A copy of path |index|; outside 0 to GetCount() - 1 raises
  // CInvalidArgException.
  CString GetAt(int index) const { return paths_.GetAt(index); }

 private:
  CStringArray paths_;
};

#endif  // LAUNCHER_CPATHNAMELISTFILE_H
