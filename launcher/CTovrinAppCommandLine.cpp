// The application object's view of its command line (CCommandLineTokens).
#include "launcher/CCommandLineTokens.h"
#include "launcher/CTovrinApp.h"

CString CTovrinApp::GetCommandLineToken(int index) const {
  return CCommandLineTokens(GetCmdLine()).GetAt(index);
}

int CTovrinApp::GetCommandLineTokenCount() const {
  return CCommandLineTokens(GetCmdLine()).GetCount();
}

CString CTovrinApp::GetFirstArgument() const {
  return CCommandLineTokens(GetCmdLine()).GetFirstArgument();
}

CString CTovrinApp::GetSecondArgument() const {
  return CCommandLineTokens(GetCmdLine()).GetSecondArgument();
}
