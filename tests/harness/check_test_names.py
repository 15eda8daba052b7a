#!/usr/bin/env python3
"""Checks the names of the GoogleTest suites in the test sources.

    check_test_names.py SOURCE_ROOT

- Every suite's name ends in "Test" (a death test's in "DeathTest").
- A suite is defined in one source file only, so that it stands in one test
  program and a CTest filter on its name selects that one suite.

Exits 0 when both hold, 1 with one line per breach otherwise (and when it
finds no suite, so that a wrong root cannot pass).
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))
from source_checks import lines_of, report, sources  # noqa: E402

SUITE = re.compile(r"^\s*(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*(\w+)\s*,")


def breaches(root):
    """The breaches of the naming rules in the tree at |root|, one text each."""
    found = []
    files_of = {}
    for path in sources(root, "tests"):
        for number, line in enumerate(lines_of(root, path), 1):
            match = SUITE.match(line)
            if not match:
                continue
            suite = match.group(1)
            if not suite.endswith("Test"):
                found.append(f"{path}:{number}: suite {suite} does not end in Test")
            files_of.setdefault(suite, [])
            if path not in files_of[suite]:
                files_of[suite].append(path)
    if not files_of:
        found.append("tests: no test suite found (wrong root?)")
    for suite, paths in sorted(files_of.items()):
        if len(paths) > 1:
            found.append(f"suite {suite} is defined in {', '.join(paths)}")
    return found


def main(argv):
    return report(breaches(argv[1]), "the suite names hold")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
