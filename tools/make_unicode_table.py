#!/usr/bin/env python3
"""Writes the packed Unicode case table of quon/text/ from UnicodeData.txt.

    make_unicode_table.py UnicodeData.txt OUTPUT.cpp

The input is the Unicode Character Database 4.0 (UnicodeData.txt); the output
is the C++ source with the run-length-packed arrays that UnicodeTable::build
unpacks. The packing is canonical: the same database always gives the same
bytes, so the committed output can be checked by regenerating it.
"""

import sys

# Code points from this one up are left out of the table (they map to
# themselves): the database lists nothing but private use there.
TABLE_LIMIT = 0x30000

CATEGORY_BLOCK = 128
DELTA_BLOCK = 512
MAX_BLOCKS = 128  # block numbers are single bytes below 0x80
DELTA_MIN, DELTA_MAX = -16384, 16383  # 15-bit two's complement

CATEGORY_CODES = {
    "Lo": 0x10, "Lu": 0x11, "Ll": 0x12, "Lt": 0x13, "Lm": 0x14,
    "Mn": 0x21, "Mc": 0x22, "Me": 0x23,
    "Nl": 0x30, "No": 0x30, "Nd": 0x31,
    "Po": 0x40, "Pc": 0x41, "Pd": 0x42, "Ps": 0x43, "Pe": 0x44, "Pi": 0x45, "Pf": 0x46,
    "So": 0x50, "Sm": 0x51, "Sc": 0x52, "Sk": 0x53,
    "Zs": 0x61, "Zl": 0x62, "Zp": 0x63,
    "Cc": 0x71, "Cf": 0x72, "Cs": 0x73, "Co": 0x74,
}

MAX_RUN = 16448  # longest run the two-byte prefix can express


class DataError(Exception):
    pass


def read_database(path):
    """Returns (count, categories, upper, lower, title) as lists of length count."""
    entries = []
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line:
                continue
            fields = line.split(";")
            if len(fields) != 15:
                raise DataError(f"{path}:{number}: expected 15 fields, found {len(fields)}")
            code = int(fields[0], 16)
            if code >= TABLE_LIMIT:
                continue
            category = fields[2]
            if category not in CATEGORY_CODES:
                raise DataError(f"{path}:{number}: unknown category {category}")
            mapped = [int(f, 16) if f else code for f in (fields[12], fields[13], fields[14])]
            entries.append((code, CATEGORY_CODES[category], mapped))
    if not entries:
        raise DataError(f"{path}: no code points below {TABLE_LIMIT:#x}")

    # A range given by its First and Last lines carries the category at those
    # two code points only; its inner code points stay unlisted.
    count = max(code for code, _, _ in entries) + 1
    categories = [0] * count
    upper, lower, title = [0] * count, [0] * count, [0] * count
    for code, category, (up, low, tit) in entries:
        categories[code] = category
        for table, target in ((upper, up), (lower, low), (title, tit)):
            delta = target - code
            if not DELTA_MIN <= delta <= DELTA_MAX:
                raise DataError(f"U+{code:04X}: case delta {delta} does not fit in 15 bits")
            table[code] = delta
    return count, categories, upper, lower, title


class BlockStore:
    """Distinct fixed-size blocks, numbered in order of first occurrence."""

    def __init__(self, size):
        self.size = size
        self.blocks = []

    def number_of(self, values):
        # A last, partial block agrees with any stored block that starts with
        # its entries: the entries past the table's end are never read.
        n = len(values)
        for number, block in enumerate(self.blocks):
            if block[:n] == values:
                return number
        if len(self.blocks) == MAX_BLOCKS:
            raise DataError(f"more than {MAX_BLOCKS} distinct blocks of {self.size}")
        self.blocks.append(values + [0] * (self.size - n))
        return len(self.blocks) - 1

    def index(self, table):
        return [self.number_of(table[i:i + self.size]) for i in range(0, len(table), self.size)]

    def flat(self):
        return [v for block in self.blocks for v in block]


def pack(values, element_size):
    """Run-length packs |values| (unsigned, big-endian, element_size bytes)."""
    out = bytearray()
    i = 0
    while i < len(values):
        value = values[i]
        run = 1
        while i + run < len(values) and values[i + run] == value and run < MAX_RUN:
            run += 1
        encoded = value.to_bytes(element_size, "big")
        if run == 1 and encoded[0] < 0x80:
            pass
        elif run <= 64:
            out.append(0xC0 | (run - 1))
        else:
            out += bytes((0x80 | ((run - 65) >> 8), (run - 65) & 0xFF))
        out += encoded
        i += run
    return bytes(out)


def build(path):
    count, categories, upper, lower, title = read_database(path)

    category_store = BlockStore(CATEGORY_BLOCK)
    category_index = category_store.index(categories)

    delta_store = BlockStore(DELTA_BLOCK)
    upper_index = delta_store.index(upper)
    lower_index = delta_store.index(lower)
    title_index = delta_store.index(title)

    arrays = [
        ("kCategoryIndex", pack(category_index, 1)),
        ("kCategoryBlocks", pack(category_store.flat(), 1)),
        ("kLowerIndex", pack(lower_index, 1)),
        ("kUpperIndex", pack(upper_index, 1)),
        ("kTitleIndex", pack(title_index, 1)),
        ("kDeltaBlocks", pack([d & 0x7FFF for d in delta_store.flat()], 2)),
    ]
    return count, arrays, len(category_store.blocks), len(delta_store.blocks)


def render(count, arrays, category_blocks, delta_blocks):
    lines = [
        "// Generated by tools/make_unicode_table.py from UnicodeData.txt of the",
        "// Unicode Character Database 4.0.0. Do not edit; regenerate instead.",
        "",
        '#include "quon/text/PackedUnicodeTable.h"',
        "",
        "namespace quon {",
        "namespace {",
        "",
    ]
    for name, data in arrays:
        lines.append(f"const unsigned char {name}[{len(data)}] = {{")
        for start in range(0, len(data), 16):
            row = data[start:start + 16]
            lines.append("    " + " ".join(f"0x{b:02X}," for b in row))
        lines.append("};")
        lines.append("")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("extern const PackedUnicodeTable kPackedUnicodeTable = {")
    lines.append(f"    0x{count:X},")
    for name, data in arrays:
        lines.append(f"    {{{name}, {len(data)}}},")
    lines.append(f"    {category_blocks},")
    lines.append(f"    {delta_blocks},")
    lines.append("};")
    lines.append("")
    lines.append("}  // namespace quon")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 3:
        print("usage: make_unicode_table.py UnicodeData.txt OUTPUT.cpp", file=sys.stderr)
        return 2
    try:
        text = render(*build(argv[1]))
    except (OSError, DataError, ValueError) as e:
        print(f"make_unicode_table: {e}", file=sys.stderr)
        return 1
    with open(argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
