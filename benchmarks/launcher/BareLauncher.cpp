// The start-up benchmark's peer: the least a launcher does on its way to the
// engine. It imports the system libraries the programs import, loads the
// drive library and calls InitWmiDrives, shows one pop-up window of the
// splash's size until it is painted, and loads the engine library and calls
// StartZapit, all from its own folder.
#include <windows.h>
#include <mmsystem.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <winver.h>

namespace {

// One function of each library, so that the loader maps them all, as it
// does for the programs.
const void* const volatile kImports[] = {
    reinterpret_cast<const void*>(&RegCloseKey),              // advapi32
    reinterpret_cast<const void*>(&GetStockObject),           // gdi32
    reinterpret_cast<const void*>(&CoTaskMemFree),            // ole32
    reinterpret_cast<const void*>(&ShellExecuteW),            // shell32
    reinterpret_cast<const void*>(&PathFileExistsW),          // shlwapi
    reinterpret_cast<const void*>(&GetFileVersionInfoSizeW),  // version
    reinterpret_cast<const void*>(&timeGetTime),              // winmm
};

using InitWmiDrives = int(__cdecl*)(const wchar_t*);
using StartZapit = void(WINAPI*)(void*, void**);
using FreeZapitResults = void(WINAPI*)(void*);

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void showWindow(HINSTANCE instance) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"BareLauncherWindow";
  RegisterClassW(&windowClass);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - 400) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - 300) / 2;
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, x, y, 400,
                                300, nullptr, nullptr, instance, nullptr);
  if (!window) return;
  UpdateWindow(window);
  DestroyWindow(window);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (!kImports[0]) return 1;
  HMODULE drives = LoadLibraryW(L"cvd_spti.dll");
  auto init = drives ? reinterpret_cast<InitWmiDrives>(
                           reinterpret_cast<void*>(GetProcAddress(drives, "InitWmiDrives")))
                     : nullptr;
  if (init) init(L"SOFTWARE\\BareLauncher\\drives");
  showWindow(instance);
  HMODULE engine = LoadLibraryW(L"mvxcore.dll");
  if (!engine) return 2;
  auto start =
      reinterpret_cast<StartZapit>(reinterpret_cast<void*>(GetProcAddress(engine, "StartZapit")));
  auto free = reinterpret_cast<FreeZapitResults>(
      reinterpret_cast<void*>(GetProcAddress(engine, "FreeZapitResults")));
  if (!start || !free) return 3;
  unsigned char record[172] = {};
  void* results = nullptr;
  start(record, &results);
  free(results);
  return 0;
}
