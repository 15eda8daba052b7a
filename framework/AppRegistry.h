#ifndef FRAMEWORK_APPREGISTRY_H
#define FRAMEWORK_APPREGISTRY_H

class CWinApp;

namespace framework_internal {

// The slot in which the application object registers itself. A function
// static, so it is ready whenever the first static object asks for it.
CWinApp*& RegisteredApp();

}  // namespace framework_internal

#endif  // FRAMEWORK_APPREGISTRY_H
