#!/usr/bin/env python3
"""What check_include_rules.py reports, on small trees of its own.

    check_include_rules_test.py CHECKER
"""

import importlib.util
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean

spec = importlib.util.spec_from_file_location("check_include_rules", sys.argv.pop(1))
checker = importlib.util.module_from_spec(spec)
spec.loader.exec_module(checker)
from source_checks import breaches_in_tree  # noqa: E402 (found through the checker's path)

HEADER = "#include \"quon/core/P.h\"\nP<IA> makeDefaultA();\nP<IB> makeDefaultB();\n"
BINDINGS = ("#include \"quon/win32/a/CA.h\"\n#include <windows.h>\n"
            "P<IA> makeDefaultA() { return x; }\nP<IB> makeDefaultB() {\n  return y;\n}\n")
# A tree that keeps every rule.
CLEAN = {
    "quon/core/ServiceBindings.h": HEADER,
    "quon/core/Mutex.cpp": "#include \"quon/core/ServiceBindings.h\"\n#include <cstdint>\n",
    "quon/text/String.cpp": "#include \"quon/core/P.h\"\n#include <emmintrin.h>\n",
    "quon/win32/ServiceBindings.cpp": BINDINGS,
    "quon/win32/a/A.cpp": "#include <windows.h>\n#include \"quon/win32/a/CA.h\"\n",
    "quon/text/uri/CURI.cpp": "#include \"quon/text/internal/URIScan.h\"\n",
}


def breaches_of(files):
    return breaches_in_tree(checker.breaches, files)


class IncludeRulesTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        self.assertEqual(breaches_of(CLEAN), [])

    def test_each_breach_is_named(self):
        cases = [
            ("text includes the Windows layer", "quon/text/CString.cpp",
             "#include <cstring>\n#include \"quon/win32/path/Pathes.h\"\n",
             "quon/text/CString.cpp:2: includes quon/win32/path/Pathes.h of the Windows layer"),
            ("core includes the Windows layer", "quon/core/workers/CWorker.cpp",
             "# include \"quon/win32/time/TimeManager.h\"\n",
             "quon/core/workers/CWorker.cpp:1: includes quon/win32/time/TimeManager.h"
             " of the Windows layer"),
            ("core includes windows.h", "quon/core/Check.cpp", "#include <Windows.h>\n",
             "quon/core/Check.cpp:1: includes the Windows header <Windows.h>"),
            ("text includes shlwapi.h", "quon/text/uri/CURI.h", "#include <shlwapi.h>\n",
             "quon/text/uri/CURI.h:1: includes the Windows header <shlwapi.h>"),
            ("the Windows layer includes the text machinery", "quon/win32/path/CPathes.cpp",
             "#include \"quon/text/String.h\"\n#include \"quon/text/internal/TextBuilder.h\"\n",
             "quon/win32/path/CPathes.cpp:2: includes the text machinery"
             " quon/text/internal/TextBuilder.h"),
            ("maker defined beside its accessor", "quon/win32/c/C.cpp",
             "P<IC> makeDefaultC() { return z; }\n",
             "quon/win32/c/C.cpp:1: defines the default maker makeDefaultC outside"
             " quon/win32/ServiceBindings.cpp"),
        ]
        for name, path, text, breach in cases:
            with self.subTest(name):
                files = dict(CLEAN)
                files[path] = text
                self.assertEqual(breaches_of(files), [breach])

    def test_declared_maker_without_body_is_named(self):
        files = dict(CLEAN)
        files["quon/win32/ServiceBindings.cpp"] = "P<IA> makeDefaultA() { return x; }\n"
        self.assertEqual(breaches_of(files),
                         ["quon/win32/ServiceBindings.cpp: does not define makeDefaultB"])

    def test_wrong_root_fails(self):
        self.assertEqual(breaches_of({}), [
            "quon/core: no source found (wrong root?)",
            "quon/text: no source found (wrong root?)",
            "quon/core/ServiceBindings.h: declares no default maker",
        ])


if __name__ == "__main__":
    unittest.main()
