#ifndef TESTS_SUPPORT_MESSAGEBOXES_H
#define TESTS_SUPPORT_MESSAGEBOXES_H

#include <windows.h>

#include <string>

namespace testing_support {

// What a message box shows.
struct MessageBoxContent {
  std::wstring caption;
  std::wstring text;
  bool iconShown = false;  // the icon control is visible and holds an icon
};

// A visible message box (top-level dialog of class #32770) of process
// |processId| whose text is already filled in, or null.
HWND findMessageBox(DWORD processId);

MessageBoxContent readMessageBox(HWND box);

// Presses OK.
void dismissMessageBox(HWND box);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_MESSAGEBOXES_H
