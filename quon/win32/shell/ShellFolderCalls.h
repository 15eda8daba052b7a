#ifndef QUON_WIN32_SHELL_SHELLFOLDERCALLS_H
#define QUON_WIN32_SHELL_SHELLFOLDERCALLS_H

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include "quon/core/internal/OverrideForTesting.h"

namespace quon {
namespace win32 {

// The shell function the type and icon queries of CShellFolder call, in a
// table that a test replaces to script the shell's answers.
struct ShellFolderCalls {
  DWORD_PTR(WINAPI* getFileInfo)(LPCWSTR, DWORD, SHFILEINFOW*, UINT, UINT);

  // SHGetFileInfoW.
  static const ShellFolderCalls& system();
  // The table of the innermost OverrideForTesting<ShellFolderCalls>, else
  // system().
  static const ShellFolderCalls& current() {
    return quon::internal::currentCalls<ShellFolderCalls>();
  }
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SHELL_SHELLFOLDERCALLS_H
