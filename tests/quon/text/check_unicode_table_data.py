#!/usr/bin/env python3
"""Regenerates the packed Unicode table and compares it with the committed one.

    check_unicode_table_data.py GENERATOR DATABASE COMMITTED OUTPUT

Exits 0 when OUTPUT, written by GENERATOR from DATABASE, equals COMMITTED;
1 otherwise. CMake registers it only when DATABASE is there.
"""

import subprocess
import sys


def main(argv):
    generator, database, committed, output = argv[1:5]
    subprocess.run([sys.executable, generator, database, output], check=True, timeout=100)
    with open(output, "rb") as f:
        made = f.read()
    with open(committed, "rb") as f:
        kept = f.read()
    if made != kept:
        print(f"{committed} differs from what the generator makes ({output});"
              f" regenerate it with: {generator} {database} {committed}")
        return 1
    print(f"{committed} is up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
