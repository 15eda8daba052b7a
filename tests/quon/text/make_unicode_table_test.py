#!/usr/bin/env python3
"""Packing rules of tools/make_unicode_table.py that the 4.0 data never reaches
(split runs, prefixed single elements) and its block numbering.

    make_unicode_table_test.py GENERATOR
"""

import importlib.util
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree clean

spec = importlib.util.spec_from_file_location("make_unicode_table", sys.argv.pop(1))
gen = importlib.util.module_from_spec(spec)
spec.loader.exec_module(gen)


class PackTest(unittest.TestCase):
    def test_runs(self):
        cases = [
            ("single small byte", [0x12], 1, b"\x12"),
            ("single byte with high bit", [0x90], 1, b"\xC0\x90"),
            ("run of two", [7, 7], 1, b"\xC1\x07"),
            ("run of 64", [7] * 64, 1, b"\xFF\x07"),
            ("run of 65", [7] * 65, 1, b"\x80\x00\x07"),
            ("longest run", [7] * 16448, 1, b"\xBF\xFF\x07"),
            ("split run", [7] * 16450, 1, b"\xBF\xFF\x07\xC1\x07"),
            ("split leaving one", [7] * 16449, 1, b"\xBF\xFF\x07\x07"),
            ("changing values", [1, 2, 2, 1], 1, b"\x01\xC1\x02\x01"),
            ("delta high byte first", [0x7FFF], 2, b"\x7F\xFF"),
            ("run of deltas", [0x0102] * 3, 2, b"\xC2\x01\x02"),
            ("empty", [], 1, b""),
        ]
        for name, values, size, packed in cases:
            with self.subTest(name):
                self.assertEqual(gen.pack(values, size), packed)


class BlockStoreTest(unittest.TestCase):
    def test_numbering(self):
        store = gen.BlockStore(4)
        self.assertEqual(store.index([1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1]), [0, 1, 0])

    def test_partial_block_reuses_first_agreeing_block(self):
        store = gen.BlockStore(4)
        self.assertEqual(store.index([5, 6, 0, 0, 5, 6, 7, 8, 5, 6]), [0, 1, 0])

    def test_new_partial_block_is_padded_with_zeros(self):
        store = gen.BlockStore(4)
        self.assertEqual(store.index([1, 1, 1, 1, 3]), [0, 1])
        self.assertEqual(store.blocks[1], [3, 0, 0, 0])

    def test_blocks_shared_across_tables(self):
        store = gen.BlockStore(2)
        self.assertEqual(store.index([0, 0, 1, 1]), [0, 1])
        self.assertEqual(store.index([1, 1, 2, 2]), [1, 2])


if __name__ == "__main__":
    unittest.main()
