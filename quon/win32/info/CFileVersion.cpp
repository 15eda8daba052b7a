#include "quon/win32/info/CFileVersion.h"

#include "quon/text/format/CStringFormat.h"

namespace quon {
namespace win32 {

CFileVersion::CFileVersion(const VS_FIXEDFILEINFO* info)
    : major_(HIWORD(info->dwFileVersionMS)),
      minor_(LOWORD(info->dwFileVersionMS)),
      third_(HIWORD(info->dwFileVersionLS)),
      fourth_(LOWORD(info->dwFileVersionLS)),
      kind_(5) {}

String CFileVersion::toString() const {
  CStringFormat format(L"%d.%d.%d.%d");
  for (int number : {major_, minor_, third_, fourth_}) format.pushInt64(number, true);
  return format.getString();
}

}  // namespace win32
}  // namespace quon
