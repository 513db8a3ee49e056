"""Vectors, rotations and a mesh builder, in the engine's space: y up, +z away from the camera."""

from math import cos, pi, radians, sin, sqrt

IDENTITY = (0, 0, 0, 1)


def add(a, b): return tuple(p + q for p, q in zip(a, b))
def sub(a, b): return tuple(p - q for p, q in zip(a, b))
def scale(a, k): return tuple(p * k for p in a)
def dot(a, b): return sum(p * q for p, q in zip(a, b))
def length(a): return sqrt(dot(a, a))
def unit(a): return scale(a, 1 / (length(a) or 1))
def mix(a, b, t): return add(scale(a, 1 - t), scale(b, t))
def inverse(q): return (-q[0], -q[1], -q[2], q[3])
def rgb(text): return tuple(byte / 255 for byte in bytes.fromhex(text[1:]))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def about(axis, degrees):
    half = radians(degrees) / 2
    return (*scale(axis, sin(half)), cos(half))


def compose(a, b):
    vector = add(add(scale(b[:3], a[3]), scale(a[:3], b[3])), cross(a, b))
    return (*vector, a[3] * b[3] - dot(a[:3], b[:3]))


def rotate(q, v):
    return compose(compose(q, (*v, 0)), inverse(q))[:3]


def shortest_turn(start, end):
    start, end = unit(start), unit(end)
    return unit((*cross(start, end), 1 + dot(start, end)))


class Mesh:
    """Coloured triangles. A vertex's skin is a dict from bone name to weight."""

    def __init__(self):
        self.vertices = []  # position, normal, colour, skin
        self.triangles = []

    def grid(self, rows):
        """Adds rows of equally many vertices, each joined to its neighbours."""
        first, width = len(self.vertices), len(rows[0])
        self.vertices += [vertex for row in rows for vertex in row]
        for row in range(len(rows) - 1):
            for column in range(width - 1):
                at = first + row * width + column
                self.triangles += [(at, at + 1, at + width), (at + 1, at + width + 1, at + width)]

    def lathe(self, origin, rings, turn=IDENTITY, depth=1, sides=12):
        """Turns rings of (y, radius, colour, skin), from the top down, about the y axis."""
        rows = []
        for index, (y, radius, colour, skin) in enumerate(rings):
            above, below = rings[max(index - 1, 0)], rings[min(index + 1, len(rings) - 1)]
            outward, upward = above[0] - below[0], below[1] - above[1]
            row = []
            for side in range(sides + 1):
                x, z = cos(2 * pi * side / sides), sin(2 * pi * side / sides)
                position = rotate(turn, (x * radius, y, z * radius * depth))
                normal = rotate(turn, unit((x * outward, upward, z * outward / depth)))
                row.append((add(origin, position), normal, rgb(colour), skin))
            rows.append(row)
        self.grid(rows)

    def ball(self, centre, radius, colour, skin=None, height=1, depth=1, turn=IDENTITY, sides=12):
        count = sides * 2 // 3
        angles = [pi * step / count for step in range(count + 1)]
        rings = [(cos(a) * radius * height, sin(a) * radius, colour, skin) for a in angles]
        self.lathe(centre, rings, turn, depth, sides)

    def box(self, centre, size, colour, skin=None, turn=IDENTITY):
        axes = [(1, 0, 0), (0, 1, 0), (0, 0, 1)]
        halves = [rotate(turn, scale(axis, side / 2)) for axis, side in zip(axes, size)]
        for axis in range(3):
            out, u, v = (halves[(axis + step) % 3] for step in range(3))
            for face in (out, scale(out, -1)):
                middle = add(centre, face)
                self.grid([[(add(middle, add(scale(u, s), scale(v, t))), unit(face), rgb(colour), skin)
                            for s in (-1, 1)] for t in (-1, 1)])
