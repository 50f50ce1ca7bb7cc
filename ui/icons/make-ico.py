#!/usr/bin/env python3
"""Writes the Windows icon files from the icon bitmaps (make-icons.sh):

  section-calc.ico      the window icon: section-calc-16.png and
                        section-calc-32.png, 8 bits per pixel with a palette
  section-calc-app.ico  the application icon: section-calc-app-32.png,
                        4 bits per pixel (16 colours)

Each image is stored the classic way, a device-independent bitmap with its
palette followed by a 1-bit transparency mask, which every Windows version
reads. The bitmaps are palette PNGs whose transparency is on or off, so the
conversion loses nothing. make-icons.sh runs it after rendering the bitmaps;
commit the .ico files with them. With --check it writes nothing and fails
when a committed .ico file is not what the bitmaps give.
"""

import pathlib
import struct
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent


def read_palette_png(path):
    """(width, height, palette [(r, g, b)], alpha per index, rows of indices)."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if colour != 3 or depth != 8 or interlace != 0:
        sys.exit(f"{path}: expected an 8-bit palette PNG without interlacing")
    plte = chunks[b"PLTE"]
    palette = [tuple(plte[i:i + 3]) for i in range(0, len(plte), 3)]
    trns = chunks.get(b"tRNS", b"")
    alpha = [trns[i] if i < len(trns) else 255 for i in range(len(palette))]
    if any(a not in (0, 255) for a in alpha):
        sys.exit(f"{path}: transparency must be on or off")
    raw = zlib.decompress(idat)
    rows, previous, stride = [], bytearray(width), width
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - 1] if x > 0 else 0
            up = previous[x]
            upleft = previous[x - 1] if x > 0 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else upleft
                line[x] = (line[x] + pred) & 255
        rows.append(list(line))
        previous = line
    return width, height, palette, alpha, rows


def dib_image(path, bits):
    """One icon image: BITMAPINFOHEADER, palette, colour bitmap, mask."""
    width, height, palette, alpha, rows = read_palette_png(path)
    colours = 1 << bits
    # A transparent pixel shows the screen only where its colour is black
    # (screen AND mask XOR colour), so it takes a black palette entry.
    opaque = sorted({i for row in rows for i in row if alpha[i] == 255})
    entries = [palette[i] for i in opaque]
    if (0, 0, 0) not in entries:
        entries.append((0, 0, 0))
    if len(entries) > colours:
        sys.exit(f"{path}: {len(entries)} colours do not fit in {bits} bits")
    index = {i: entries.index(palette[i]) for i in opaque}
    black = entries.index((0, 0, 0))
    entries += [(0, 0, 0)] * (colours - len(entries))

    def packed(values, per_byte_bits):
        out, acc, count = bytearray(), 0, 0
        for v in values:
            acc = (acc << per_byte_bits) | v
            count += per_byte_bits
            if count == 8:
                out.append(acc)
                acc, count = 0, 0
        if count:
            out.append(acc << (8 - count))
        while len(out) % 4:
            out.append(0)
        return bytes(out)

    colour_rows, mask_rows = [], []
    for row in reversed(rows):  # bottom-up
        colour_rows.append(packed([index[i] if alpha[i] == 255 else black for i in row], bits))
        mask_rows.append(packed([0 if alpha[i] == 255 else 1 for i in row], 1))
    pixels = b"".join(colour_rows) + b"".join(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0, len(pixels), 0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in entries)
    return width, height, bits, header + table + pixels


def ico_bytes(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for width, height, bits, image in images:
        out += struct.pack("<BBBBHHII", width % 256, height % 256, (1 << bits) % 256, 0, 1, bits,
                           len(image), offset + len(body))
        body += image
    return out + body


ICONS = {
    "section-calc.ico": [("section-calc-16.png", 8), ("section-calc-32.png", 8)],
    "section-calc-app.ico": [("section-calc-app-32.png", 4)],
}

check = sys.argv[1:] == ["--check"]
stale = []
for name, images in ICONS.items():
    data = ico_bytes([dib_image(HERE / png, bits) for png, bits in images])
    if not check:
        (HERE / name).write_bytes(data)
    elif not (HERE / name).exists() or (HERE / name).read_bytes() != data:
        stale.append(name)
if stale:
    sys.exit(f"not what the bitmaps give (run ui/icons/make-ico.py): {', '.join(stale)}")
