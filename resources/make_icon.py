#!/usr/bin/env python3
"""Writes a product icon: a disc in one colour, at 32x32 and 16x16.

    make_icon.py OUT.ico RRGGBB
"""
import struct
import sys


def disc_image(size, rgb):
    """One icon image: a 32-bit BGRA DIB (bottom-up) and its AND mask."""
    centre = (size - 1) / 2.0
    outer, inner = size / 2.0, size / 7.0
    pixels = bytearray()
    mask_row_bytes = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(size)):
        row_mask = bytearray(mask_row_bytes)
        for x in range(size):
            r = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            inside = inner <= r <= outer
            # A lighter ring marks the recorded area.
            shade = 1.0 if r > outer * 0.8 or r < inner * 1.6 else 0.75
            if inside:
                blue, green, red = (int(rgb[i] * shade) for i in (2, 1, 0))
                pixels += bytes([blue, green, red, 255])
            else:
                pixels += bytes(4)
                row_mask[x // 8] |= 0x80 >> (x % 8)
        mask += row_mask
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def main():
    out, colour = sys.argv[1], sys.argv[2]
    rgb = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
    images = [(size, disc_image(size, rgb)) for size in (32, 16)]
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        data += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for _, image in images:
        data += image
    with open(out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
