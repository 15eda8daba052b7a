#include "tests/support/MessageBoxes.h"

namespace testing_support {

namespace {

std::wstring classOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring textOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return text;
}

bool isIconControl(HWND control) {
  return (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

BOOL CALLBACK readControl(HWND control, LPARAM param) {
  auto* content = reinterpret_cast<MessageBoxContent*>(param);
  if (classOf(control) != L"Static") return TRUE;
  if (isIconControl(control)) {
    content->iconShown = content->iconShown ||
                         (IsWindowVisible(control) && SendMessageW(control, STM_GETICON, 0, 0));
  } else if (content->text.empty()) {
    content->text = textOf(control);
  }
  return TRUE;
}

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK checkTopLevel(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window) || classOf(window) != L"#32770") {
    return TRUE;
  }
  if (readMessageBox(window).text.empty()) return TRUE;  // still being set up
  search->found = window;
  return FALSE;
}

}  // namespace

HWND findMessageBox(DWORD processId) {
  Search search = {processId, nullptr};
  EnumWindows(checkTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

MessageBoxContent readMessageBox(HWND box) {
  MessageBoxContent content;
  content.caption = textOf(box);
  EnumChildWindows(box, readControl, reinterpret_cast<LPARAM>(&content));
  return content;
}

void dismissMessageBox(HWND box) { PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

}  // namespace testing_support
