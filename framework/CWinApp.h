#ifndef FRAMEWORK_CWINAPP_H
#define FRAMEWORK_CWINAPP_H

#include <windows.h>

#include "framework/CString.h"
#include "framework/MessageMap.h"

// Base of the application object. A program defines exactly one object of a
// class derived from it, usually a global; the program entry (wWinMain of
// this framework) finds it, tells it about the process, calls InitInstance
// and then ExitInstance, and ends the process with ExitInstance's answer.
class CWinApp {
 public:
  // Registers the new object as the process's application (AfxGetApp), so
  // the entry finds it whatever order static objects are built in.
  // |appName| null leaves the name to AttachProcess.
  explicit CWinApp(const wchar_t* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Called by the entry before InitInstance: the instance handle of the
  // program and its command line without the program name. An application
  // without a name is named after its program file, without the extension.
  void AttachProcess(HINSTANCE instance, const wchar_t* commandLine);

  // The whole start-up of the application. This framework runs no message
  // loop: whatever it answers, ExitInstance follows.
  virtual BOOL InitInstance() = 0;
  // The exit processing after InitInstance; answers the exit code, 0.
  virtual int ExitInstance();
  // Offered every message before it is dispatched; TRUE means handled. The
  // framework itself handles none.
  virtual BOOL PreTranslateMessage(MSG* msg);

  // A WM_COMMAND (its parameters) for the application: a menu or accelerator
  // command (notification code 0 or 1) goes to the handler of its id in the
  // message maps, the class's own first, then its bases'. TRUE when a
  // handler ran. Every window of the framework offers its WM_COMMAND here.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // Runs the handler of command |id|, when the maps have one.
  virtual BOOL OnCmdMsg(UINT id);

  // Names the registry key of the application's settings; the profile name
  // becomes the application name.
  void SetRegistryKey(const wchar_t* key);
  void SetProfileName(const wchar_t* name) { profileName_ = name; }
  // The name also serves as the caption of AfxMessageBox.
  void SetAppName(const wchar_t* name) { appName_ = name; }

  const CString& GetAppName() const { return appName_; }
  const CString& GetProfileName() const { return profileName_; }
  const CString& GetRegistryKey() const { return registryKey_; }
  HINSTANCE GetInstanceHandle() const { return instance_; }
  // The command line as the entry received it, after the program name.
  const CString& GetCmdLine() const { return cmdLine_; }

 protected:
  // The framework's help command handler (ID_HELP): opens the application's
  // help file at its contents, through WinHelp.
  void OnHelp();
  // Asks the system's help program for |command| with |data| of the
  // application's help file, the program file's path with the extension
  // ".hlp".
  virtual void WinHelp(DWORD_PTR data, UINT command);

  // The message map of the object's class; the framework's own has no
  // entries. DECLARE_MESSAGE_MAP overrides it.
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

 private:
  HINSTANCE instance_ = nullptr;
  CString cmdLine_;
  CString appName_;
  CString profileName_;
  CString registryKey_;
};

#endif  // FRAMEWORK_CWINAPP_H
