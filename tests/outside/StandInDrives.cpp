// Stand-in for the drive-access library cvd_spti.dll: logs that it was
// loaded and the key InitWmiDrives received. Built a second time without
// the export (STANDIN_WITHOUT_INIT).
#include <windows.h>

#include "tests/outside/StandInFiles.h"

#ifndef STANDIN_WITHOUT_INIT
extern "C" __declspec(dllexport) int __cdecl InitWmiDrives(const wchar_t* drivesKey) {
  standin::logEvent(std::wstring(L"InitWmiDrives ") + drivesKey);
  return 1;
}
#endif

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) standin::logEvent(L"cvd_spti loaded");
  return TRUE;
}
