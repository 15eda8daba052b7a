// Binding and calling the outside libraries: the drive-access library once
// at start-up, the engine once with the parameter record.
#include "framework/Afx.h"
#include "launcher/CTovrinApp.h"
#include "launcher/EngineExports.h"
#include "launcher/FindExport.h"
#include "launcher/SharedValues.h"

namespace {

void ReportLoadFailure(const wchar_t* message, const wchar_t* placeholder, const wchar_t* library) {
  CString text = message;
  text.Replace(placeholder, library);
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

}  // namespace

void CTovrinApp::InitDriveLibrary(const CString& drivesKey) {
  // Kept loaded until the process ends.
  HMODULE library = LoadLibraryW(kDriveLibrary);
  if (!library) {
    ReportLoadFailure(L"Could not load %DLLNAME%", L"%DLLNAME%", kDriveLibrary);
    return;
  }
  if (auto initWmiDrives = FindExport<InitWmiDrivesProc>(library, "InitWmiDrives")) {
    initWmiDrives(drivesKey);
  }
}

void CTovrinApp::LoadEngineLibrary() {
  m_engineModule = LoadLibraryW(kEngineLibrary);
  // After a failure m_engineModule stays null, and InitInstance tests it before it calls
  // RunEngine.
  if (!m_engineModule) ReportLoadFailure(L"Could not load %DLLNAME%", L"%DLLNAME%", kEngineLibrary);
}

bool CTovrinApp::RunEngine() {
  auto startZapit = FindExport<StartZapitProc>(m_engineModule, "StartZapit");
  auto freeZapitResults = FindExport<FreeZapitResultsProc>(m_engineModule, "FreeZapitResults");
  // Both exports are needed before anything starts: a result block can only go back through
  // FreeZapitResults, and BuildEngineParams may already delete the list file.
  if (!startZapit || !freeZapitResults) {
    ReportLoadFailure(L"Could not load %BURNDLL%", L"%BURNDLL%", kEngineLibrary);
    return false;
  }

  EngineResults* results = nullptr;
  BuildEngineParams();
  startZapit(&m_engineParams, &results);
  // The answer is taken before freeZapitResults gives the block back; a null block counts as
  // failure.
  const bool succeeded = results && results->succeeded != 0;
  FreeEngineParamLists();
  freeZapitResults(results);
  return succeeded;
}
