#ifndef QUON_WIN32_SYSTEM_IWIN32SYSTEMMESSAGEHANDLER_H
#define QUON_WIN32_SYSTEM_IWIN32SYSTEMMESSAGEHANDLER_H

#include <windows.h>

#include "quon/core/IBase.h"

namespace quon {
namespace win32 {

// What a message loop asks before it dispatches a message.
class IWin32SystemMessageHandler : public virtual IBase {
 public:
  // True when the handler has dealt with |message|, which is then neither
  // translated nor dispatched.
  virtual bool preTranslateMessage(MSG* message) = 0;
};

}  // namespace win32
}  // namespace quon

#endif  // QUON_WIN32_SYSTEM_IWIN32SYSTEMMESSAGEHANDLER_H
