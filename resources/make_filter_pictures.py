#!/usr/bin/env python3
# make_filter_pictures.py - draws the pictures of the macro settings' filter
# pages (run from the tree's root; writes the files in place).
import math
import struct

GROUND = (0xc0, 0xc0, 0xc0)  # light grey: the transparent colour of the pages
INK = (0, 0, 0)
MARK = (0x80, 0, 0)


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[GROUND] * w for _ in range(h)]

    def dot(self, x, y, colour=INK):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = colour

    def line(self, x0, y0, x1, y1, colour=INK, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(width):
                for dy in range(width):
                    self.dot(x + dx, y + dy, colour)

    def box(self, x0, y0, x1, y1, colour=INK):
        self.line(x0, y0, x1, y0, colour)
        self.line(x1, y0, x1, y1, colour)
        self.line(x1, y1, x0, y1, colour)
        self.line(x0, y1, x0, y0, colour)

    def arc(self, cx, cy, r, start, end, colour=MARK):
        for i in range(120):
            a = math.radians(start + (end - start) * i / 119)
            self.dot(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), colour)

    def arrow(self, x0, y0, x1, y1, colour=MARK):
        # A dimension line with a head at both ends.
        self.line(x0, y0, x1, y1, colour)
        for (ax, ay, bx, by) in ((x0, y0, x1, y1), (x1, y1, x0, y0)):
            a = math.atan2(by - ay, bx - ax)
            for side in (-0.5, 0.5):
                self.line(ax, ay, round(ax + 6 * math.cos(a + side)), round(ay + 6 * math.sin(a + side)), colour)

    def i_section(self, cx, cy, h, b, colour=INK):
        top, bottom = cy - h // 2, cy + h // 2
        self.line(cx - b // 2, top, cx + b // 2, top, colour, 3)
        self.line(cx - b // 2, bottom - 2, cx + b // 2, bottom - 2, colour, 3)
        self.line(cx - 1, top, cx - 1, bottom, colour, 3)

    def save(self, path):
        pad = (4 - self.w * 3 % 4) % 4
        pixels = b''.join(b''.join(bytes((c[2], c[1], c[0])) for c in row) + b'\0' * pad
                          for row in reversed(self.px))
        head = b'BM' + struct.pack('<IHHI', 54 + len(pixels), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.w, self.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
        with open(path, 'wb') as f:
            f.write(head + info + pixels)


def angle90():
    # Two members meeting square, the angle between their axes marked.
    p = Picture(96, 72)
    p.line(20, 56, 84, 56, INK, 4)
    p.line(20, 8, 20, 56, INK, 4)
    p.arc(22, 57, 18, 0, 90)
    return p


def angle180():
    # Two members in line, the straight angle marked.
    p = Picture(96, 72)
    p.line(8, 44, 44, 44, INK, 4)
    p.line(52, 44, 88, 44, INK, 4)
    p.arc(48, 45, 16, 0, 180)
    return p


def section_angle():
    # A section seen end-on, turned against the other member's axis.
    p = Picture(200, 72)
    p.line(10, 60, 190, 60, INK, 2)
    cx, cy = 100, 32
    a = math.radians(30)
    for (x0, y0, x1, y1) in ((-18, -20, 18, -20), (-18, 20, 18, 20), (0, -20, 0, 20)):
        rot = lambda x, y: (round(cx + x * math.cos(a) - y * math.sin(a)), round(cy + x * math.sin(a) + y * math.cos(a)))
        (ax, ay), (bx, by) = rot(x0, y0), rot(x1, y1)
        p.line(ax, ay, bx, by, INK, 3)
    p.line(cx, cy, cx + 40, cy, MARK)
    p.arc(cx, cy, 32, -30, 0)
    return p


def path_distance():
    # Two parallel member axes with the distance between them.
    p = Picture(200, 88)
    p.line(16, 20, 184, 20, INK, 4)
    p.line(16, 68, 184, 68, INK, 4)
    p.arrow(100, 25, 100, 66)
    return p


def section_size():
    # An I-section with its height and width.
    p = Picture(200, 88)
    p.i_section(84, 44, 60, 44)
    p.arrow(122, 14, 122, 74)
    p.arrow(62, 82, 106, 82)
    return p


for name, draw in (('MacroFilterAngle90', angle90), ('MacroFilterAngle180', angle180),
                   ('MacroFilterSectionAngle', section_angle), ('MacroFilterPathDistance', path_distance),
                   ('MacroFilterSectionSize', section_size)):
    draw().save('examples/library/Settings/icons/%s.bmp' % name)
