// Stand-in for the engine library mvxcore.dll in the start-up benchmark:
// notes when it was loaded and when StartZapit was called, and returns at
// once.
#include <windows.h>

#include "benchmarks/launcher/TimeStamps.h"

extern "C" __declspec(dllexport) void WINAPI StartZapit(void*, void** results) {
  timestamps::stamp(L"StartZapit");
  *results = nullptr;
}

extern "C" __declspec(dllexport) void WINAPI FreeZapitResults(void*) {}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) timestamps::stamp(L"engineLoaded");
  return TRUE;
}
