#ifndef FRAMEWORK_AFX_H
#define FRAMEWORK_AFX_H

#include <windows.h>

#include "framework/CString.h"

class CWinApp;

// The process's application object, or null when there is none.
CWinApp* AfxGetApp();

// The application's instance handle, or null before the entry has run.
HINSTANCE AfxGetInstanceHandle();

// The module whose resources the framework loads: the application's
// instance, or the program's own module while there is none.
HINSTANCE AfxGetResourceHandle();

// The full path of |module|'s file (null: the program's), however long;
// empty when it cannot be told.
CString AfxGetModuleFileName(HMODULE module);

// Shows |text| in a modal message box of style |type| without an owner
// window, captioned with the application's current name; answers the
// button pressed (or 0 when the box could not be shown).
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK);

// Lets the application host ActiveX controls in its dialogs. This framework
// has neither dialogs nor controls to host, so there is nothing to set up.
void AfxEnableControlContainer();

// Throws CInvalidArgException.
[[noreturn]] void AfxThrowInvalidArgException();

#endif  // FRAMEWORK_AFX_H
