// Stand-in for the sibling program KelvaroCompact.exe: logs that it ran,
// with its working folder.
#include <windows.h>

#include "tests/outside/StandInFiles.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  wchar_t folder[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, folder);
  standin::logEvent(std::wstring(L"KelvaroCompact started in ") + folder);
  return 0;
}
