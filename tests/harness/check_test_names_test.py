#!/usr/bin/env python3
"""What check_test_names.py reports, on small trees of its own.

    check_test_names_test.py CHECKER
"""

import importlib.util
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean

spec = importlib.util.spec_from_file_location("check_test_names", sys.argv.pop(1))
checker = importlib.util.module_from_spec(spec)
spec.loader.exec_module(checker)
from source_checks import breaches_in_tree  # noqa: E402 (found through the checker's path)

# A tree that keeps both rules.
CLEAN = {
    "tests/quon/a/CATest.cpp": "TEST(CATest, Works) {}\nTEST_F(CATest, AlsoWorks) {}\n",
    "tests/quon/a/CADeathTest.cpp": "TEST(CADeathTest, Aborts) {}\n",
    "tests/launcher/e2e/BTest.cpp": "class BTest : public Base {};\nTEST_F(BTest, Runs) {\n}\n",
}


def breaches_of(files):
    return breaches_in_tree(checker.breaches, files)


class TestNamesTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        self.assertEqual(breaches_of(CLEAN), [])

    def test_each_breach_is_named(self):
        cases = [
            ("a suite without Test", "tests/quon/a/CBTest.cpp", "TEST(CB, Works) {}\n",
             ["tests/quon/a/CBTest.cpp:1: suite CB does not end in Test"]),
            ("a fixture without Test", "tests/quon/a/CBTest.cpp",
             "\n  TEST_F( Splash , Shows) {}\n",
             ["tests/quon/a/CBTest.cpp:2: suite Splash does not end in Test"]),
            ("a suite in two files", "tests/framework/CATest.cpp", "TEST(CATest, Other) {}\n",
             ["suite CATest is defined in tests/framework/CATest.cpp,"
              " tests/quon/a/CATest.cpp"]),
        ]
        for name, path, text, found in cases:
            with self.subTest(name):
                files = dict(CLEAN)
                files[path] = text
                self.assertEqual(breaches_of(files), found)

    def test_wrong_root_fails(self):
        self.assertEqual(breaches_of({}), ["tests: no test suite found (wrong root?)"])


if __name__ == "__main__":
    unittest.main()
