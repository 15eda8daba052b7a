#include "quon/win32/shell/ShellFolderCalls.h"

namespace quon {
namespace win32 {

const ShellFolderCalls& ShellFolderCalls::system() {
  static const ShellFolderCalls calls = {&SHGetFileInfoW};
  return calls;
}

}  // namespace win32
}  // namespace quon
