#ifndef LAUNCHER_ENGINEEXPORTS_H
#define LAUNCHER_ENGINEEXPORTS_H

#include <windows.h>

#include <cstdint>

#include "launcher/EngineParams.h"

// The engine's result block. It belongs to the engine; the launcher reads
// only the first field, non-zero for success.
struct EngineResults {
  int32_t succeeded;
};

// mvxcore.dll: StartZapit runs the whole engine job and returns when it has
// ended, leaving *results null or pointing at a result block, which goes
// back through FreeZapitResults (also when null). Both remove their own
// arguments (stdcall); their results are not used.
using StartZapitProc = void(WINAPI*)(EngineParams* params, EngineResults** results);
using FreeZapitResultsProc = void(WINAPI*)(EngineResults* results);

// cvd_spti.dll: InitWmiDrives gets the registry path of the drives key; the
// caller removes the argument (cdecl); its result is not used.
using InitWmiDrivesProc = void(__cdecl*)(const wchar_t* drivesKey);

#endif  // LAUNCHER_ENGINEEXPORTS_H
