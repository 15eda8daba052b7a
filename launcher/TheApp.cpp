// The program's one application object, built from the product settings of
// the build that links this file. The framework's entry finds it.
#include "launcher/CTovrinApp.h"
#include "launcher/ProductSettings.h"

CTovrinApp::CTovrinApp() : CTovrinApp(GetProductSettings(), InstanceGuard::kMutex) {}

CTovrinApp theApp;
