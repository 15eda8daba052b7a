#ifndef FRAMEWORK_MESSAGEMAP_H
#define FRAMEWORK_MESSAGEMAP_H

#include <windows.h>

class CWinApp;

// The command ids of the framework's own handlers.
#define ID_HELP 0xE146

// An application class's table of command handlers, searched before its
// base class's. A class declares its table in its body and writes it out in
// one source file:
//
//   class CMyApp : public CWinApp {
//     ...
//     DECLARE_MESSAGE_MAP()
//   };
//
//   BEGIN_MESSAGE_MAP(CMyApp, CWinApp)
//     ON_COMMAND(ID_HELP, OnHelp)
//   END_MESSAGE_MAP()
//
// A handler is a member without arguments or result of the class or of one
// of its bases. CWinApp::OnCmdMsg walks the tables.

// A handler, as a member of the application base.
using AFX_PMSG = void (CWinApp::*)();

struct AFX_MSGMAP_ENTRY {
  UINT message;  // WM_COMMAND; 0 ends the table
  UINT id;       // the command id
  AFX_PMSG handler;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*baseMap)();  // null for the last table of the chain
  const AFX_MSGMAP_ENTRY* entries;
};

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass = theClass;                                                     \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
// The static_cast takes a member of CWinApp or of a class derived from it,
// and nothing else.
#define ON_COMMAND(id, memberFunction) \
  {WM_COMMAND, (id), static_cast<AFX_PMSG>(&ThisClass::memberFunction)},

#define END_MESSAGE_MAP()                                                    \
  { 0, 0, nullptr }                                                          \
  }                                                                          \
  ;                                                                          \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }

#endif  // FRAMEWORK_MESSAGEMAP_H
