/*
 * Keeps the application's registration, names and command line, and routes commands to handlers.
 * The constructor registers the object, and AttachProcess later supplies the instance handle, from
 * which a missing name and the help file's path are derived. OnCommand filters notifications and
 * passes the id to OnCmdMsg, which searches the chain of message maps.
 */
#include "framework/CWinApp.h"

#include "framework/Afx.h"
#include "framework/AppRegistry.h"

namespace {

// Where the file name and its extension begin in |path| (the extension at
// the end when there is none).
struct PathParts {
  int name;
  int extension;
};

PathParts SplitPath(const CString& path) {
  PathParts parts = {0, -1};
  for (int i = 0; i < path.GetLength(); ++i) {
    const wchar_t ch = path.GetAt(i);
    if (ch == L'\\' || ch == L'/') {
      parts.name = i + 1;
      // A dot in a folder name is no extension: "C:\a.b\run" gives name 7 and extension 10, the
      // length.
      parts.extension = -1;
    } else if (ch == L'.') {
      parts.extension = i;
    }
  }
  if (parts.extension < 0) parts.extension = path.GetLength();
  return parts;
}

// The program file's name without folder and extension.
CString ProgramName(HINSTANCE instance) {
  const CString path = AfxGetModuleFileName(instance);
  const PathParts parts = SplitPath(path);
  return path.Mid(parts.name, parts.extension - parts.name);
}

}  // namespace

CWinApp::CWinApp(const wchar_t* appName) : appName_(appName) {
  framework_internal::RegisteredApp() = this;
}

CWinApp::~CWinApp() {
  CWinApp*& registered = framework_internal::RegisteredApp();
  // An object registered later stays registered when this one goes.
  if (registered == this) registered = nullptr;
}

void CWinApp::AttachProcess(HINSTANCE instance, const wchar_t* commandLine) {
  instance_ = instance;
  cmdLine_ = commandLine;
  if (appName_.IsEmpty()) appName_ = ProgramName(instance);
}

int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWinApp::OnCommand(WPARAM wParam, LPARAM) {
  const WORD code = HIWORD(wParam);
  if (code != 0 && code != 1) return FALSE;  // a control's notification
  return OnCmdMsg(LOWORD(wParam));
}

BOOL CWinApp::OnCmdMsg(UINT id) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->baseMap ? map->baseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->entries; entry->message != 0; ++entry) {
      if (entry->message == WM_COMMAND && entry->id == id) {
        (this->*entry->handler)();
        return TRUE;
      }
    }
  }
  return FALSE;
}

void CWinApp::OnHelp() { WinHelp(0, HELP_CONTENTS); }

void CWinApp::WinHelp(DWORD_PTR data, UINT command) {
  // "C:\app\run.exe" splits at 10 and gives "C:\app\run.hlp".
  const CString path = AfxGetModuleFileName(instance_);
  ::WinHelpW(nullptr, path.Mid(0, SplitPath(path).extension) + L".hlp", command, data);
}

const AFX_MSGMAP* CWinApp::GetThisMessageMap() {
  // The zero message ends the entry loop, and the null base below ends the walk in OnCmdMsg.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CWinApp::GetMessageMap() const { return GetThisMessageMap(); }

void CWinApp::SetRegistryKey(const wchar_t* key) {
  registryKey_ = key;
  // Copies the name as it is now; a later SetAppName does not change the profile name.
  profileName_ = appName_;
}
