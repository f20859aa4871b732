#!/usr/bin/env python3
# make_bolt_picture.py - draws the bolt picture of the bolt-advanced dialog
# (run from the tree's root; writes the file in place).
import struct

GROUND = (0xc0, 0xc0, 0xc0)  # light grey: the dialog's transparent colour
INK = (0, 0, 0)
PLATE = (0x80, 0x80, 0x80)
PART = (0x80, 0, 0)


def picture(w, h):
    return [[GROUND] * w for _ in range(h)]


def fill(px, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px[y][x] = colour


def frame(px, x0, y0, x1, y1, colour=INK):
    for x in range(x0, x1 + 1):
        px[y0][x] = px[y1][x] = colour
    for y in range(y0, y1 + 1):
        px[y][x0] = px[y][x1] = colour


def save(px, path):
    h, w = len(px), len(px[0])
    pad = (4 - w * 3 % 4) % 4
    pixels = b''.join(b''.join(bytes((c[2], c[1], c[0])) for c in row) + b'\0' * pad for row in reversed(px))
    head = b'BM' + struct.pack('<IHHI', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(head + info + pixels)


# A bolt through two plates, seen from the side: head, washer, plates,
# washer, two nuts; the parts the dialog's buttons name are drawn in colour.
px = picture(160, 120)
fill(px, 70, 28, 89, 96, PLATE)          # the two plates
frame(px, 70, 28, 89, 96)
frame(px, 70, 28, 79, 96)
fill(px, 40, 56, 125, 68, GROUND)        # the shank
frame(px, 40, 56, 125, 68)
fill(px, 24, 44, 39, 80, INK)            # the head
fill(px, 62, 40, 68, 84, PART)           # washer 1
fill(px, 91, 40, 97, 84, PART)           # washer 2
fill(px, 99, 44, 109, 80, PART)          # nut 1
fill(px, 111, 44, 121, 80, PART)         # nut 2
save(px, 'examples/library/Settings/icons/DrawBolt2.bmp')
