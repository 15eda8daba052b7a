#!/usr/bin/env python3
"""Draws the pictures of the two programs: the splash bitmap and the icon.

    make_art.py splash PRODUCT OUT.bmp VERSION   400x300, 24 bits per pixel
    make_art.py icon PRODUCT OUT.ico             32x32 and 16x16, 32 bits with alpha
    make_art.py png PRODUCT OUT.png VERSION      the splash as PNG, to look at

PRODUCT is restorix or kelvaro; VERSION is written on the splash (the build
gives the first three numbers of the project's version). Everything is drawn here, the lettering with
a stroke font of this script's own; the output depends on nothing else.
"""
import math
import struct
import sys
import zlib

# Colours are (r, g, b) floats in 0..1.


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


PRODUCTS = {
    'restorix': {
        'word': 'Restorix',
        'dark': rgb('0a2418'),
        'light': rgb('1f6b45'),
        'accent': rgb('8fe3b0'),
        'tint': rgb('5fcf8f'),
    },
    'kelvaro': {
        'word': 'Kelvaro',
        'dark': rgb('0a1a36'),
        'light': rgb('1a5aa8'),
        'accent': rgb('9ccdf7'),
        'tint': rgb('5aa8f0'),
    },
}


class Canvas:
    """Straight (not premultiplied) RGBA pixels, row 0 at the top."""

    def __init__(self, width, height, fill=(0.0, 0.0, 0.0), alpha=1.0):
        self.width, self.height = width, height
        self.rgb = [list(fill) for _ in range(width * height)]
        self.alpha = [alpha] * (width * height)

    def blend(self, x, y, colour, coverage):
        """Paints |colour| over pixel x, y with |coverage| (0..1)."""
        if coverage <= 0.0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        coverage = min(coverage, 1.0)
        i = y * self.width + x
        below = self.alpha[i]
        out = coverage + below * (1.0 - coverage)
        if out <= 0.0:
            return
        old = self.rgb[i]
        self.rgb[i] = [(c * coverage + o * below * (1.0 - coverage)) / out
                       for c, o in zip(colour, old)]
        self.alpha[i] = out

    def fill_mask(self, mask, colour, opacity=1.0):
        for (x, y), coverage in mask.items():
            self.blend(x, y, colour, coverage * opacity)


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


# Masks are {(x, y): coverage}; strokes and shapes add to them with max, so
# that overlapping parts of one shape do not darken each other.

def add(mask, x, y, coverage):
    if coverage > 0.0 and coverage > mask.get((x, y), 0.0):
        mask[(x, y)] = min(coverage, 1.0)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0.0 else clamp01(((px - ax) * dx + (py - ay) * dy) / length2)
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(qx * qx + qy * qy)


def stroke(mask, points, width):
    """A polyline of |width| pixels with round ends and joins."""
    half = width / 2.0
    pairs = list(zip(points, points[1:])) or [(points[0], points[0])]
    for (ax, ay), (bx, by) in pairs:
        x0 = int(math.floor(min(ax, bx) - half - 1))
        x1 = int(math.ceil(max(ax, bx) + half + 1))
        y0 = int(math.floor(min(ay, by) - half - 1))
        y1 = int(math.ceil(max(ay, by) + half + 1))
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                d = segment_distance(x + 0.5, y + 0.5, ax, ay, bx, by)
                add(mask, x, y, clamp01(half + 0.5 - d))


def polygon(mask, points, samples=4):
    """A filled polygon, anti-aliased by sampling each pixel samples^2 times."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    n = len(points)

    def inside(px, py):
        result = False
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                result = not result
        return result

    step = 1.0 / samples
    for y in range(int(min(ys)) - 1, int(max(ys)) + 2):
        for x in range(int(min(xs)) - 1, int(max(xs)) + 2):
            hits = sum(inside(x + (i + 0.5) * step, y + (j + 0.5) * step)
                       for i in range(samples) for j in range(samples))
            add(mask, x, y, hits / float(samples * samples))


def arc(cx, cy, rx, ry, start, end, steps_per_turn=96):
    """Points of an elliptic arc, angles in degrees, y upwards."""
    count = max(2, int(abs(end - start) / 360.0 * steps_per_turn) + 1)
    points = []
    for i in range(count + 1):
        a = math.radians(start + (end - start) * i / count)
        points.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return points


# The stroke font: cap height 10 units, x-height 7, baseline at 0, y up.
# Each glyph is (advance, [polylines]); a one-point polyline is a dot.
GLYPHS = {
    ' ': (4.2, []),
    '.': (2.8, [[(0.2, 0.0)]]),
    'C': (10.0, [arc(4.9, 5.0, 4.9, 5.0, 42, 318)]),
    'K': (8.4, [[(0, 0), (0, 10)], [(6.6, 10), (0, 3.6)], [(2.4, 5.9), (7.0, 0)]]),
    'R': (8.4, [[(0, 0), (0, 10), (4.2, 10)] + arc(4.2, 7.55, 2.45, 2.45, 90, -90)
                + [(4.2, 5.1), (0, 5.1)], [(3.4, 5.1), (6.8, 0)]]),
    'V': (8.6, [[(0, 10), (3.8, 0), (7.6, 10)]]),
    'a': (8.5, [arc(3.4, 3.5, 3.4, 3.5, 0, 360), [(6.8, 7), (6.8, 0)]]),
    'd': (8.5, [arc(3.4, 3.5, 3.4, 3.5, 0, 360), [(6.8, 10), (6.8, 0)]]),
    'e': (8.4, [[(0.1, 3.6), (6.9, 3.6)] + arc(3.5, 3.5, 3.5, 3.5, 0, 318)]),
    'i': (3.0, [[(0, 0), (0, 7)], [(0, 9.5)]]),
    'l': (2.7, [[(0, 0), (0, 10)]]),
    'n': (8.2, [[(0, 0), (0, 7)], arc(3.2, 3.9, 3.2, 3.1, 180, 0) + [(6.4, 0)]]),
    'o': (8.6, [arc(3.6, 3.5, 3.6, 3.5, 0, 360)]),
    'r': (5.4, [[(0, 0), (0, 7)], arc(3.9, 3.1, 3.9, 3.9, 172, 78)]),
    's': (6.8, [arc(2.9, 5.25, 2.6, 1.75, 28, 270) + arc(2.9, 1.75, 3.0, 1.75, 90, -152)]),
    't': (5.2, [[(1.5, 9.4), (1.5, 1.5)] + arc(3.3, 1.5, 1.8, 1.5, 180, 275),
                [(0, 7), (4.1, 7)]]),
    'v': (7.4, [[(0, 7), (3.2, 0), (6.4, 7)]]),
    'x': (7.4, [[(0, 0), (6.4, 7)], [(0, 7), (6.4, 0)]]),
    '0': (9.0, [arc(3.8, 5.0, 3.8, 5.0, 0, 360)]),
    '1': (5.4, [[(0.4, 7.8), (3.2, 10), (3.2, 0)]]),
    '2': (8.4, [arc(3.5, 6.8, 3.3, 3.2, 158, -38) + [(0, 0), (7.0, 0)]]),
    '3': (8.0, [arc(3.4, 7.6, 2.7, 2.4, 148, -90) + arc(3.4, 2.6, 3.2, 2.6, 90, -148)]),
    '5': (8.2, [[(6.4, 10), (1.0, 10), (0.5, 5.6)] + arc(3.6, 3.3, 3.4, 3.3, 132, -150)]),
}


def text_width(text, cap, tracking=0.0):
    scale = cap / 10.0
    return sum(GLYPHS[ch][0] * scale + tracking for ch in text) - tracking


def draw_text(canvas, text, x, baseline, cap, weight, colour, tracking=0.0, opacity=1.0):
    """|text| from x on at |baseline|, |cap| pixels high, strokes |weight|
    units wide; answers the x after it."""
    scale = cap / 10.0
    mask = {}
    for ch in text:
        advance, lines = GLYPHS[ch]
        # Glyph outlines start at their stem's centre line.
        origin = x + weight * scale / 2.0
        for line in lines:
            points = [(origin + px * scale, baseline - py * scale) for px, py in line]
            width = weight * scale * (1.25 if len(line) == 1 else 1.0)
            stroke(mask, points, width)
        x += advance * scale + tracking
    canvas.fill_mask(mask, colour, opacity)
    return x


def draw_disc(canvas, cx, cy, radius, tint, sheen_angle=-35.0):
    """A recordable disc: hub, data area with a light sheen and rim."""
    hole, hub = radius * 0.16, radius * 0.40
    silver = (0.80, 0.83, 0.86)
    for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
        for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            r = math.sqrt(dx * dx + dy * dy)
            outside = clamp01(radius + 0.5 - r)
            inside_hole = clamp01(hole + 0.5 - r)
            coverage = outside - inside_hole
            if coverage <= 0.0:
                continue
            angle = math.atan2(dy, dx) - math.radians(sheen_angle)
            # Two bright lobes across the disc, as light falls on it.
            sheen = 0.5 + 0.5 * math.cos(2.0 * angle)
            if r < hub:
                colour = mix((0.62, 0.66, 0.70), (0.92, 0.94, 0.96), sheen * 0.7)
                alpha = 0.78
                if abs(r - hub) < 1.2 or abs(r - hole * 1.9) < 0.9:
                    colour = mix(colour, (1, 1, 1), 0.35)
            else:
                depth = (r - hub) / (radius - hub)
                base = mix(tint, silver, 0.35 + 0.25 * depth)
                colour = mix(base, (1.0, 1.0, 1.0), sheen ** 3 * 0.75)
                # Faint rings where the tracks are.
                if int(r) % 9 == 0:
                    colour = mix(colour, (1, 1, 1), 0.10)
                alpha = 1.0
                if radius - r < 2.2:
                    colour = mix(colour, (1, 1, 1), 0.45)
            canvas.blend(x, y, colour, coverage * alpha)


def draw_return_arrow(canvas, cx, cy, radius, width, colour, start=210.0, sweep=300.0):
    """A circular arrow around cx, cy, turning counter-clockwise on screen."""
    # Screen y grows downwards, so the arc's angles run the other way.
    points = [(x, 2 * cy - y) for x, y in arc(cx, cy, radius, radius, start, start + sweep)]
    mask = {}
    stroke(mask, points[:-2], width)
    end = math.radians(start + sweep)
    tip_dir = end + math.pi / 2.0  # along the arc, in y-up terms
    ex, ey = cx + radius * math.cos(end), cy + radius * math.sin(end)
    head = width * 1.9
    along = (math.cos(tip_dir), math.sin(tip_dir))
    across = (math.cos(end), math.sin(end))
    tip = (ex + along[0] * head, ey + along[1] * head)
    left = (ex + across[0] * head, ey + across[1] * head)
    right = (ex - across[0] * head, ey - across[1] * head)
    polygon(mask, [(px, 2 * cy - py) for px, py in (tip, left, right)])
    canvas.fill_mask(mask, colour)


def draw_data_trail(canvas, cx, cy, radius, colour):
    """Small blocks spiralling in onto the disc: data being written."""
    for i in range(14):
        t = i / 13.0
        angle = math.radians(200.0 - 150.0 * t)
        r = radius * (1.55 - 0.45 * t)
        x, y = cx + r * math.cos(angle), cy - r * math.sin(angle)
        size = 2.0 + 5.0 * t
        mask = {}
        polygon(mask, [(x - size, y - size), (x + size, y - size),
                       (x + size, y + size), (x - size, y + size)])
        canvas.fill_mask(mask, colour, 0.25 + 0.65 * t)


def splash(product, version_text):
    p = PRODUCTS[product]
    width, height = 400, 300
    canvas = Canvas(width, height)
    # Diagonal gradient, lit from the upper right behind the disc.
    for y in range(height):
        for x in range(width):
            t = clamp01(0.55 * x / width + 0.45 * (1.0 - y / height))
            glow = math.exp(-(((x - 285) / 150.0) ** 2 + ((y - 115) / 120.0) ** 2))
            colour = mix(p['dark'], p['light'], t * 0.8)
            canvas.rgb[y * width + x] = list(mix(colour, p['tint'], glow * 0.28))

    cx, cy, radius = 285, 112, 78
    if product == 'restorix':
        draw_return_arrow(canvas, cx, cy, radius + 17, 7.0, p['accent'])
    else:
        draw_data_trail(canvas, cx, cy, radius, p['accent'])
    draw_disc(canvas, cx, cy, radius, p['tint'])

    left = 30
    draw_text(canvas, 'Corvadel', left, 218, 15, 1.25, p['accent'], tracking=1.5)
    x = draw_text(canvas, p['word'], left - 1, 262, 34, 1.45, (1.0, 1.0, 1.0))
    draw_text(canvas, '2013', x + 12, 262, 34, 1.1, p['accent'])
    # A thin rule and the version under the name.
    mask = {}
    stroke(mask, [(left, 276.5), (width - left, 276.5)], 1.0)
    canvas.fill_mask(mask, p['accent'], 0.45)
    version = 'Version ' + version_text
    draw_text(canvas, version, width - left - text_width(version, 8, 0.8), 291, 8, 1.2,
              (0.85, 0.88, 0.90), tracking=0.8)
    return canvas


def icon_image(product, size):
    """One icon picture at |size|, drawn at 4 times the size and reduced."""
    p = PRODUCTS[product]
    big = size * 4
    canvas = Canvas(big, big, alpha=0.0)
    c = big / 2.0
    draw_disc(canvas, c, c, big * 0.47, p['tint'])
    if product == 'restorix':
        draw_return_arrow(canvas, c, c, big * 0.27, big * 0.085, p['light'], start=200.0,
                          sweep=290.0)
    else:
        # An arrow coming down onto the disc: data being written.
        mask = {}
        w = big * 0.085
        stroke(mask, [(c, big * 0.06), (c, big * 0.36)], w * 2.0)
        polygon(mask, [(c - w * 2.8, big * 0.30), (c + w * 2.8, big * 0.30), (c, big * 0.56)])
        canvas.fill_mask(mask, p['light'])
    # Average 4x4 blocks, weighting colour by alpha.
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            a_sum, c_sum = 0.0, [0.0, 0.0, 0.0]
            for j in range(4):
                for i in range(4):
                    k = (y * 4 + j) * big + x * 4 + i
                    a = canvas.alpha[k]
                    a_sum += a
                    for n in range(3):
                        c_sum[n] += canvas.rgb[k][n] * a
            colour = [v / a_sum for v in c_sum] if a_sum > 0 else [0.0, 0.0, 0.0]
            row.append((colour, a_sum / 16.0))
        pixels.append(row)
    return pixels


def byte(v):
    return int(round(clamp01(v) * 255.0))


def bmp_bytes(canvas):
    """A 24-bit bottom-up BMP file."""
    row_size = (canvas.width * 3 + 3) // 4 * 4
    data = bytearray()
    for y in reversed(range(canvas.height)):
        row = bytearray()
        for x in range(canvas.width):
            r, g, b = canvas.rgb[y * canvas.width + x]
            row += bytes((byte(b), byte(g), byte(r)))
        data += row + bytes(row_size - len(row))
    header = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 24, 0,
                         len(data), 2835, 2835, 0, 0)
    file_header = struct.pack('<2sIHHI', b'BM', 14 + len(header) + len(data), 0, 0,
                              14 + len(header))
    return file_header + header + bytes(data)


def png_bytes(canvas):
    raw = bytearray()
    for y in range(canvas.height):
        raw.append(0)
        for x in range(canvas.width):
            raw += bytes(byte(v) for v in canvas.rgb[y * canvas.width + x])

    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body
                + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff))

    ihdr = struct.pack('>IIBBBBB', canvas.width, canvas.height, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr)
            + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def icon_entry(pixels):
    """One icon image: a 32-bit BGRA DIB (bottom-up) and its AND mask."""
    size = len(pixels)
    mask_row = (size + 31) // 32 * 4
    colour, mask = bytearray(), bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_row)
        for x, ((r, g, b), a) in enumerate(row):
            colour += bytes((byte(b), byte(g), byte(r), byte(a)))
            if byte(a) == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def ico_bytes(product):
    images = [(size, icon_entry(icon_image(product, size))) for size in (32, 16)]
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        data += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for _, image in images:
        data += image
    return data


def main():
    if len(sys.argv) < 4 or sys.argv[2] not in PRODUCTS:
        sys.exit(__doc__)
    kind, product, out = sys.argv[1:4]
    version = sys.argv[4] if len(sys.argv) == 5 else None
    if len(sys.argv) != (4 if kind == 'icon' else 5):
        sys.exit(__doc__)
    makers = {
        'splash': lambda: bmp_bytes(splash(product, version)),
        'png': lambda: png_bytes(splash(product, version)),
        'icon': lambda: ico_bytes(product),
    }
    if kind not in makers:
        sys.exit(__doc__)
    data = makers[kind]()
    with open(out, 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
