#include "framework/CWinApp.h"

#include "framework/Afx.h"
#include "framework/AppRegistry.h"

namespace {

// The program file's name without folder and extension.
CString ProgramName(HINSTANCE instance) {
  const CString path = AfxGetModuleFileName(instance);
  int name = 0;
  int extension = -1;
  for (int i = 0; i < path.GetLength(); ++i) {
    const wchar_t ch = path.GetAt(i);
    if (ch == L'\\' || ch == L'/') {
      name = i + 1;
      extension = -1;
    } else if (ch == L'.') {
      extension = i;
    }
  }
  return path.Mid(name, (extension < 0 ? path.GetLength() : extension) - name);
}

}  // namespace

CWinApp::CWinApp(const wchar_t* appName) : appName_(appName) {
  framework_internal::RegisteredApp() = this;
}

CWinApp::~CWinApp() {
  CWinApp*& registered = framework_internal::RegisteredApp();
  if (registered == this) registered = nullptr;
}

void CWinApp::AttachProcess(HINSTANCE instance, const wchar_t* commandLine) {
  instance_ = instance;
  cmdLine_ = commandLine;
  if (appName_.IsEmpty()) appName_ = ProgramName(instance);
}

int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::PreTranslateMessage(MSG*) { return FALSE; }

void CWinApp::SetRegistryKey(const wchar_t* key) {
  registryKey_ = key;
  profileName_ = appName_;
}
