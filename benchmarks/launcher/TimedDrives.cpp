// Stand-in for the drive library cvd_spti.dll in the start-up benchmark:
// notes when it was loaded and when InitWmiDrives was called, and from then
// on watches the calling thread's windows for the first visible pop-up of
// 400 by 300 (the splash, or the bare program's window): when it was shown
// and when it was destroyed.
#include <windows.h>

#include "benchmarks/launcher/TimeStamps.h"

namespace {

HHOOK g_hook = nullptr;
HWND g_window = nullptr;

bool isSplashSized(HWND window) {
  RECT rect;
  return (GetWindowLongW(window, GWL_STYLE) & WS_POPUP) && GetWindowRect(window, &rect) &&
         rect.right - rect.left == 400 && rect.bottom - rect.top == 300;
}

LRESULT CALLBACK watch(int code, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION) {
    if (!g_window && message->message == WM_SHOWWINDOW && message->wParam &&
        isSplashSized(message->hwnd)) {
      g_window = message->hwnd;
      timestamps::stamp(L"windowShown");
    } else if (g_window && message->hwnd == g_window && message->message == WM_DESTROY) {
      timestamps::stamp(L"windowGone");
    }
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) int __cdecl InitWmiDrives(const wchar_t*) {
  timestamps::stamp(L"initDrives");
  g_hook = SetWindowsHookExW(WH_CALLWNDPROC, watch, nullptr, GetCurrentThreadId());
  return 1;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) timestamps::stamp(L"drivesLoaded");
  return TRUE;
}
