/*
 * Answers application-wide calls from one registered CWinApp pointer: the instance handle, the
 * resource module and the message box caption all come through it, and each copes with its being
 * null.
 */
#include "framework/Afx.h"

#include <string>

#include "framework/AppRegistry.h"
#include "framework/CInvalidArgException.h"
#include "framework/CWinApp.h"

namespace framework_internal {

CWinApp*& RegisteredApp() {
  static CWinApp* app = nullptr;
  return app;
}

}  // namespace framework_internal

CWinApp* AfxGetApp() { return framework_internal::RegisteredApp(); }

HINSTANCE AfxGetInstanceHandle() {
  CWinApp* app = AfxGetApp();
  return app ? app->GetInstanceHandle() : nullptr;
}

HINSTANCE AfxGetResourceHandle() {
  const HINSTANCE instance = AfxGetInstanceHandle();
  return instance ? instance : GetModuleHandleW(nullptr);
}

CString AfxGetModuleFileName(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(module, &path[0], static_cast<DWORD>(path.size()));
    if (length == 0) return CString();
    // A length equal to the buffer size means truncation: in 260 characters a path of 259 fits
    // with its terminator; a longer one retries with 520.
    if (length < path.size()) return CString(path.c_str(), static_cast<int>(length));
    path.resize(path.size() * 2);  // truncated: try a larger buffer
  }
}

int AfxMessageBox(const wchar_t* text, UINT type) {
  CWinApp* app = AfxGetApp();
  // With a null caption Windows shows its default title.
  return MessageBoxW(nullptr, text, app ? app->GetAppName().GetString() : nullptr, type);
}

void AfxEnableControlContainer() {}

void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
