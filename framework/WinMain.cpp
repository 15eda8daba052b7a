// The program entry of every application built on this framework. It builds
// nothing itself: the application object already exists as a static of the
// program and registered itself when it was constructed.
#include <windows.h>

#include "framework/Afx.h"
#include "framework/CWinApp.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  app->AttachProcess(instance, commandLine);
  // There is no message loop to run after a TRUE answer, so both answers
  // end in the exit processing.
  app->InitInstance();
  return app->ExitInstance();
}
