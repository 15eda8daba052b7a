#ifndef LAUNCHER_DOTNET4_H
#define LAUNCHER_DOTNET4_H

// True when .NET Framework 4 (Client Profile) is installed: its setup key
// below HKEY_LOCAL_MACHINE has "Install" = 1 and a "Version" of at least
// 4.0.30319.
bool IsDotNet4Installed();

// True when the dotted version in value |valueName| of |keyPath| below
// HKEY_LOCAL_MACHINE is at least major.minor.build.revision. Pieces are read
// like _wtoi (so "x" is 0), missing ones are 0, a fifth and later are
// ignored; a key or value that cannot be read counts as 0.0.0.0.
bool IsRegistryVersionAtLeast(const wchar_t* keyPath, const wchar_t* valueName, int major,
                              int minor, int build, int revision);

#endif  // LAUNCHER_DOTNET4_H
