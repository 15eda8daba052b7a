#include "launcher/CTovrinApp.h"

#include <shellapi.h>
#include <wx/init.h>

#include <cstdlib>

#include "framework/Afx.h"
#include "launcher/CSplashWnd.h"
#include "launcher/DotNet4.h"
#include "launcher/ProductSettings.h"
#include "launcher/SharedValues.h"

namespace {

// Held for the whole life of the process and never closed: while any
// instance of either program runs, the name marks it as running.
HANDLE g_instanceMutex = nullptr;

// Libraries are loaded by bare name. Mend: they come from the program's
// folder and the system's, never from the working folder, where anyone may
// have left a DLL of the same name for the default search order to load.
// Naming a DLL folder takes the working folder out of the search order;
// the system folder adds nothing new to it. (The empty name would do the
// same on Windows, but some loaders, Wine's among them, take it as "back
// to the default order".)
void KeepWorkingFolderOutOfDllSearch() {
  wchar_t systemFolder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(systemFolder, MAX_PATH);
  SetDllDirectoryW(length > 0 && length < MAX_PATH ? systemFolder : L"");
}

}  // namespace

CTovrinApp::CTovrinApp(const ProductSettings& settings)
    : CTovrinApp(settings, InstanceGuard::kNone) {}

CTovrinApp::CTovrinApp(const ProductSettings& settings, InstanceGuard guard)
    : m_settings(settings) {
  if (guard == InstanceGuard::kMutex) {
    g_instanceMutex = CreateMutexW(nullptr, TRUE, kInstanceMutexName);
    m_alreadyRunning = GetLastError() == ERROR_ALREADY_EXISTS;
  }
  m_internalProductId = kInternalProductId;
  m_internalProductId2 = kInternalProductId;
  m_registryKey = settings.registryKey;
  m_productDisplayName = settings.productDisplayName;
  for (int i = 0; i < 6; ++i) m_buildStrings[i] = settings.buildStrings[i];
}

BEGIN_MESSAGE_MAP(CTovrinApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

BOOL CTovrinApp::InitInstance() {
  KeepWorkingFolderOutOfDllSearch();

  // Both early ends leave through the run time's exit, code 0, without the
  // framework's exit processing; whether the sibling started is not asked.
  if (GetCommandLineToken(0) == kCompactSwitch && IsDotNet4Installed()) {
    const CString sibling = GetModuleFolder() + kCompactProgram;
    ShellExecuteW(nullptr, nullptr, sibling, nullptr, L".", SW_SHOWDEFAULT);
    exit(0);
  }
  if (m_alreadyRunning) exit(0);

  int argc = 0;
  wxEntryStart(argc, static_cast<wxChar**>(nullptr));

  InitDriveLibrary(CString("SOFTWARE\\") + m_registryKey + L"\\drives");

  // Blocks until the splash is gone; the framework learns the product name
  // only afterwards.
  CSplashWnd::EnableSplashScreen(TRUE);
  CSplashWnd::ShowSplashScreen(TRUE, 1500, 60, nullptr);

  SetRegistryKey(m_registryKey);
  SetProfileName(L"");
  SetAppName(m_productDisplayName);
  AfxEnableControlContainer();

  LoadEngineLibrary();
  ReadSettings();

  // The toolkit is cleaned up after an engine run only; without the engine
  // the process simply ends.
  if (m_engineModule) {
    RunEngine();
    wxEntryCleanup();
  }
  return FALSE;
}

BOOL CTovrinApp::PreTranslateMessage(MSG* msg) {
  if (CSplashWnd::FilterAppMessage(msg)) return TRUE;
  return CWinApp::PreTranslateMessage(msg);
}

void CTovrinApp::ReadSettings() {
  m_displayVersion = kDisplayVersion;
  m_version = ReadSettingString(L"", L"Version", kDefaultVersion);
  m_productCode = ReadSettingString(L"", L"ProductCode", kDefaultProductCode);
  m_reportURL = m_settings.reportAddress;
}

CString CTovrinApp::GetModuleFolder() const {
  const CString path = AfxGetModuleFileName(GetInstanceHandle());
  int folderEnd = 0;
  for (int i = 0; i < path.GetLength(); ++i) {
    if (path.GetAt(i) == L'\\' || path.GetAt(i) == L'/') folderEnd = i + 1;
  }
  return path.Mid(0, folderEnd);
}
