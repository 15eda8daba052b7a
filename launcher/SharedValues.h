#ifndef LAUNCHER_SHAREDVALUES_H
#define LAUNCHER_SHAREDVALUES_H

// The values both builds share; where they differ, ProductSettings holds
// them. The version comes from the project's version (resources/Version.h).

#include "resources/Version.h"

// The default of the "ProductCode" setting, also in the display version.
#define TOVRIN_DEFAULT_PRODUCT_CODE "3710"

// The engine's name for the product family; the record carries it twice.
constexpr char kInternalProductId[] = "Kelvaro";
// The product name the engine shows, the same in both builds.
constexpr char kEngineProductName[] = "Corvadel Kelvaro 2013";
// "11.0.5.38 (3710)".
constexpr wchar_t kDisplayVersion[] = L"" TOVRIN_VERSION " (" TOVRIN_DEFAULT_PRODUCT_CODE ")";
// The engine version of the record, a constant text.
constexpr wchar_t kEngineVersion[] = L"" TOVRIN_SHORT_VERSION;
// The defaults of the "Version" and "ProductCode" settings.
constexpr wchar_t kDefaultVersion[] = L"" TOVRIN_SHORT_VERSION;
constexpr wchar_t kDefaultProductCode[] = L"" TOVRIN_DEFAULT_PRODUCT_CODE;

// Created by every run of either program: while one runs, a later start of
// either ends silently.
constexpr wchar_t kInstanceMutexName[] = L"{69b2c9d5-a4e7-48da-9f45-3f9fce652d40}";

// The first token that starts the sibling program instead of a run.
constexpr wchar_t kCompactSwitch[] = L"-compact";

// The outside files, looked for beside the program.
constexpr wchar_t kEngineLibrary[] = L"mvxcore.dll";
constexpr wchar_t kDriveLibrary[] = L"cvd_spti.dll";
constexpr wchar_t kCompactProgram[] = L"KelvaroCompact.exe";

#endif  // LAUNCHER_SHAREDVALUES_H
