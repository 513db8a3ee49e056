"""White shapes to be tinted. Each is a function from a point in -1..1 to its opacity."""

import struct
import zlib
from math import hypot

SIZE = 128


def inside(distance):
    return 0.5 + distance * SIZE / 2


SHAPES = {
    "disc": lambda x, y: inside(0.98 - hypot(x, y)),
    "ring": lambda x, y: min(inside(0.98 - hypot(x, y)), max(0.3, inside(hypot(x, y) - 0.92))),
    "arrow": lambda x, y: inside(min(x + 0.5, (0.7 - x - 1.4 * abs(y)) / 1.72)),
    "blob": lambda x, y: 1.6 * (1 - hypot(x, y)),
}


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def save(folder):
    places = [(2 * pixel + 1) / SIZE - 1 for pixel in range(SIZE)]
    for name, shape in SHAPES.items():
        rows = [b"\0" + b"".join(bytes([255, round(255 * min(1, max(0, shape(x, y))))]) for x in places)
                for y in places]
        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 4, 0, 0, 0)  # grey with alpha
        (folder / f"{name}.png").write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                                             chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
