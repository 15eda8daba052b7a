#include "tests/support/MessageBoxes.h"

namespace testing_support {

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return text;
}

bool IsIconControl(HWND control) {
  return (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

BOOL CALLBACK ReadControl(HWND control, LPARAM param) {
  auto* content = reinterpret_cast<MessageBoxContent*>(param);
  if (ClassOf(control) != L"Static") return TRUE;
  if (IsIconControl(control)) {
    content->iconShown = content->iconShown ||
                         (IsWindowVisible(control) && SendMessageW(control, STM_GETICON, 0, 0));
  } else if (content->text.empty()) {
    content->text = TextOf(control);
  }
  return TRUE;
}

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK CheckTopLevel(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window) || ClassOf(window) != L"#32770") {
    return TRUE;
  }
  if (ReadMessageBox(window).text.empty()) return TRUE;  // still being set up
  search->found = window;
  return FALSE;
}

}  // namespace

HWND FindMessageBox(DWORD processId) {
  Search search = {processId, nullptr};
  EnumWindows(CheckTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

MessageBoxContent ReadMessageBox(HWND box) {
  MessageBoxContent content;
  content.caption = TextOf(box);
  EnumChildWindows(box, ReadControl, reinterpret_cast<LPARAM>(&content));
  return content;
}

void DismissMessageBox(HWND box) { PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

}  // namespace testing_support
