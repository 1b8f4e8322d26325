#!/usr/bin/env python3
"""Draws the packaged brochure pictures of demonstration mode: covers and spreads in flat
colours, each with its page numbers and the product boxes where the packaged data puts its
hot-spots, so taps can be checked by eye. Writes PNG files under assets/images/brochures/."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'images', 'brochures')
LARGE = (1400, 955)
SMALL = (116, 79)
DIGITS = {
    '0': ['111', '101', '101', '101', '111'], '1': ['010', '110', '010', '010', '111'],
    '2': ['111', '001', '111', '100', '111'], '3': ['111', '001', '111', '001', '111'],
    '4': ['101', '101', '111', '001', '001'], '5': ['111', '100', '111', '001', '111'],
    '6': ['111', '100', '111', '101', '111'], '7': ['111', '001', '010', '010', '010'],
    '8': ['111', '101', '111', '101', '111'], '9': ['111', '101', '111', '001', '111'],
}
PALETTE = [(222, 84, 120), (84, 140, 222), (90, 186, 130), (240, 170, 60), (150, 100, 200),
           (60, 180, 190), (230, 110, 70), (120, 160, 60), (200, 90, 170), (100, 120, 140)]
# The packaged brochures (campaign year, campaign, brochure number) and their colours; the two
# demonstration brochures share one, and so do the withdrawn and the representatives' one.
BROCHURES = [('27_2_1', 0), ('27_2_2', 1), ('27_1_1', 2), ('27_3_1', 3), ('26_2_9', 4),
             ('27_1_9', 4), ('27_2_3', 5), ('27_2_4', 5)]
# Product boxes as fractions of a spread: (x, y, width, height); the packaged data matches.
BOXES = [(0.10, 0.20, 0.25, 0.30), (0.60, 0.25, 0.25, 0.30), (0.15, 0.60, 0.20, 0.25)]


def png(path, width, height, pixels):
    rows = b''.join(b'\x00' + bytes(pixels[y * width * 3:(y + 1) * width * 3])
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(rows, 9)))
        f.write(chunk(b'IEND', b''))


def draw(width, height, colour, numbers, boxes, halves):
    pixels = bytearray(width * height * 3)

    def rect(x0, y0, x1, y1, c):
        x0, x1 = max(0, x0), min(width, x1)
        for y in range(max(0, y0), min(height, y1)):
            start = (y * width + x0) * 3
            pixels[start:start + (x1 - x0) * 3] = bytes(c) * (x1 - x0)

    lighter = tuple(min(255, v + 40) for v in colour)
    rect(0, 0, width, height, colour)
    if halves:
        rect(width // 2, 0, width, height, lighter)
    line = max(1, width // 300)
    for (bx, by, bw, bh) in boxes:
        x0, y0 = int(bx * width), int(by * height)
        x1, y1 = int((bx + bw) * width), int((by + bh) * height)
        for (a, b, c, d) in ((x0, y0, x1, y0 + line), (x0, y1 - line, x1, y1),
                             (x0, y0, x0 + line, y1), (x1 - line, y0, x1, y1)):
            rect(a, b, c, d, (255, 255, 255))
    scale = max(1, height // 60)
    for index, text in enumerate(numbers):
        left = (width // len(numbers)) * index + scale * 4
        for position, digit in enumerate(text):
            for row, bits in enumerate(DIGITS[digit]):
                for column, bit in enumerate(bits):
                    if bit == '1':
                        x = left + (position * 4 + column) * scale
                        y = height - (7 - row) * scale - scale * 2
                        rect(x, y, x + scale, y + scale, (255, 255, 255))
    return pixels


def write(name, colour, numbers, boxes, halves):
    for suffix, (width, height) in (('l', LARGE), ('s', SMALL)):
        w = width if halves else width // 2
        png(os.path.join(OUT, '%s_%s.png' % (name, suffix)), w, height,
            draw(w, height, colour, numbers, boxes if halves else [], halves))


def main():
    os.makedirs(OUT, exist_ok=True)
    # One cover and back per packaged brochure, named by its campaign year, campaign and
    # brochure number as the packaged brochure data names them for the brochure asked for.
    for key, colour in BROCHURES:
        write('cover_%s' % key, PALETTE[colour], [], [], False)
        write('back_%s' % key, PALETTE[colour], [], [], False)
    # Odd page numbers on the left half of a spread, even ones on the right, as the viewer
    # counts them; the covers carry none.
    for spread in range(1, 9):
        write('spread_%d' % spread, PALETTE[spread], [str(spread * 2 - 1), str(spread * 2)],
              BOXES, True)


if __name__ == '__main__':
    main()
