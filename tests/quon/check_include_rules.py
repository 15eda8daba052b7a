#!/usr/bin/env python3
"""Checks the include rules of the library's layers in its sources.

    check_include_rules.py SOURCE_ROOT

- quon/text and quon/core include nothing of quon/win32 and no header of the
  Windows API: what the core needs of Windows it declares in its own headers
  (ServiceBindings.h and the like), and the Windows layer defines them.
- Nothing of the library outside quon/text includes the text machinery
  (quon/text/internal); the tests of that machinery may.
- The default makers of the services (makeDefault..., declared in
  quon/core/ServiceBindings.h) are all defined in quon/win32/ServiceBindings.cpp
  and nowhere else.

Exits 0 when every rule holds, 1 with one line per breach otherwise (and when
it finds no source to read, so that a wrong root cannot pass).
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))
from source_checks import lines_of, report, sources  # noqa: E402

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
MAKER_DECLARATION = re.compile(r"^\s*P<\w+>\s+(makeDefault\w+)\s*\(\s*\)\s*;")
MAKER_DEFINITION = re.compile(r"^\s*P<\w+>\s+(makeDefault\w+)\s*\(\s*\)\s*\{")

# The layers that stay free of Windows.
PLATFORM_FREE = ("quon/core", "quon/text")
BINDINGS_HEADER = "quon/core/ServiceBindings.h"
BINDINGS_SOURCE = "quon/win32/ServiceBindings.cpp"

# Headers of the Windows API (MinGW-w64 names, lower case).
WINDOWS_HEADERS = {
    "cfgmgr32.h", "commctrl.h", "dbt.h", "initguid.h", "knownfolders.h", "mmsystem.h",
    "objbase.h", "ole2.h", "oleauto.h", "process.h", "psapi.h", "setupapi.h", "shellapi.h",
    "shlobj.h", "shlwapi.h", "shobjidl.h", "tlhelp32.h", "winbase.h", "windef.h",
    "windows.h", "winerror.h", "winioctl.h", "winnt.h", "winreg.h", "winsock2.h",
    "winuser.h",
}


def breaches(root):
    """The breaches of the rules in the tree at |root|, one text each."""
    found = []
    for folder in PLATFORM_FREE:
        paths = sources(root, folder)
        if not paths:
            found.append(f"{folder}: no source found (wrong root?)")
        for path in paths:
            for number, line in enumerate(lines_of(root, path), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quote, name = match.groups()
                if quote == '"' and name.startswith("quon/win32/"):
                    found.append(f"{path}:{number}: includes {name} of the Windows layer")
                elif quote == "<" and name.lower() in WINDOWS_HEADERS:
                    found.append(f"{path}:{number}: includes the Windows header <{name}>")

    for path in sources(root, "quon"):
        if path.startswith("quon/text/"):
            continue
        for number, line in enumerate(lines_of(root, path), 1):
            match = INCLUDE.match(line)
            if match and match.group(2).startswith("quon/text/internal/"):
                found.append(f"{path}:{number}: includes the text machinery {match.group(2)}")

    declared = set()
    if os.path.exists(os.path.join(root, BINDINGS_HEADER)):
        for line in lines_of(root, BINDINGS_HEADER):
            match = MAKER_DECLARATION.match(line)
            if match:
                declared.add(match.group(1))
    if not declared:
        found.append(f"{BINDINGS_HEADER}: declares no default maker")
    defined = set()
    for path in sources(root, "quon"):
        for number, line in enumerate(lines_of(root, path), 1):
            match = MAKER_DEFINITION.match(line)
            if not match:
                continue
            if path == BINDINGS_SOURCE:
                defined.add(match.group(1))
            else:
                found.append(f"{path}:{number}: defines the default maker {match.group(1)}"
                             f" outside {BINDINGS_SOURCE}")
    for maker in sorted(declared - defined):
        found.append(f"{BINDINGS_SOURCE}: does not define {maker}")
    return found


def main(argv):
    return report(breaches(argv[1]), "the include rules hold")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
