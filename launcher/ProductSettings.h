#ifndef LAUNCHER_PRODUCTSETTINGS_H
#define LAUNCHER_PRODUCTSETTINGS_H

#include <cstdint>

// The constants in which the two deliverables differ. Each program links the
// settings unit of its own build, which defines GetProductSettings; the rest
// of the launcher is shared. Narrow texts are converted with the thread's
// ANSI code page when the application object takes them over.
struct ProductSettings {
  const char* registryKey;             // maker and product below "SOFTWARE\"
  const char* productDisplayName;      // also the report title's %APPNAME%
  const char* reportAddress;           // the problem-report URL
  const char* startModeName;           // names the record's start mode and style
  const wchar_t* productRegistryPath;  // constant text of the record
  const char* buildStrings[6];
  uint32_t buildFields[3];
  uint32_t buildFlags;
  uint32_t buildValue;
  uint32_t authoringFlag;  // the bit of build field 3 that enables "-authoring"
};

// The settings of the build this program was made from. Constant data, so
// it is ready before any static object is constructed.
const ProductSettings& GetProductSettings();

#endif  // LAUNCHER_PRODUCTSETTINGS_H
