#!/usr/bin/env python3
# make_constraint_pictures.py - draws the constraints editor's icons and the
# toolbox pictures (run from the tree's root; writes the files in place).
import struct

def ico(path, rows):
    # 16x16, 1 bit: rows of 16 characters, '#' black, '.' white.
    xor = b''.join(struct.pack('>H', int(''.join('1' if c == '.' else '0' for c in r), 2)) + b'\0\0'
                   for r in reversed(rows))
    mask = b'\0' * 64
    bih = struct.pack('<IiiHHIIiiII', 40, 16, 32, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    palette = b'\0\0\0\0' + b'\xff\xff\xff\0'
    image = bih + palette + xor + mask
    head = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', 16, 16, 2, 0, 1, 1, len(image), 22)
    open(path, 'wb').write(head + image)

def bmp(path, seed):
    # 24x24, 24 bit, light grey ground with a black mark unique to the seed.
    w = h = 24
    pixels = bytearray()
    for y in range(h):
        for x in range(w):
            on = (x * (seed + 3) + y * (seed + 1)) % 11 == 0 and 3 < x < 21 and 3 < y < 21
            pixels += b'\0\0\0' if on else b'\xc0\xc0\xc0'
    size = 54 + len(pixels)
    head = b'BM' + struct.pack('<IHHI', size, 0, 0, 54)
    bih = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    open(path, 'wb').write(head + bih + pixels)

plus = ['................', '.......##.......', '.......##.......', '.......##.......', '.......##.......',
        '.......##.......', '.##############.', '.##############.', '.......##.......', '.......##.......',
        '.......##.......', '.......##.......', '.......##.......', '................', '................',
        '................']
minus = ['.' * 16] * 7 + ['.##############.'] * 2 + ['.' * 16] * 7
arrow = ['.' * 16] * 3 + ['..#.............', '..##............', '..###...........', '..####..........',
                          '..#####.........', '..####..........', '..###...........', '..##............',
                          '..#.............'] + ['.' * 16] * 4
lens = ['.' * 16] * 2 + ['....#####.......', '...#.....#......', '..#.......#.....', '..#.......#.....',
                         '..#.......#.....', '...#.....#......', '....######......', '.........###....',
                         '..........###...', '...........###..'] + ['.' * 16] * 4
ico('resources/constr_add.ico', plus)
ico('resources/constr_remove.ico', minus)
ico('resources/constr_select.ico', arrow)
ico('resources/constr_zoom.ico', lens)
names = ['Parallel', 'Perpendicular', 'Coincident', 'Symmetric', 'Tangent', 'Concentric', 'EqualRadius',
         'Distance', 'Angle', 'Radius', 'AddModule', 'BoltPattern', 'CoordSys']
for i, name in enumerate(names):
    bmp('examples/library/Settings/icons/%s.bmp' % name, i)
