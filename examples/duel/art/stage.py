"""A wooden terrace at dusk. The fight runs along x at z = 0."""

import random
from math import pi, sin

from geometry import Mesh, about, mix, rgb
from glb import Model

UP, FRONT = (0, 1, 0), (0, 0, -1)
TIMBER, LACQUER, TILE = "#4a2c24", "#a83428", "#2c3048"


def lay_floor(mesh):
    """Each plank has several vertices, because lamps light vertices."""
    depths = [-7 + z for z in range(12)]
    for plank in range(-24, 24):
        colour = mix(rgb("#9a6c48"), rgb("#7c5238"), random.random())
        seam = mix(colour, (0, 0, 0), 0.55)
        for left, right, shade in [(0, 0.025, seam), (0.025, 0.6, colour)]:
            mesh.grid([[((plank * 0.6 + x, 0, z), UP, shade, None) for x in (left, right)] for z in depths])


def build_railing(mesh):
    for height in (0.35, 0.8):
        for span in range(-7, 7):
            mesh.box((span * 2 + 1, height, 3.9), (2, 0.09, 0.09), LACQUER)
    for x in range(-14, 15, 2):
        mesh.box((x, 0.5, 3.9), (0.16, 1, 0.16), TIMBER)
        mesh.ball((x, 1.06, 3.9), 0.1, "#d8a848", sides=6)


def build_gate(mesh):
    for x in (-2.3, 2.3):
        mesh.lathe((x, 0, 9), [(3.7, 0.17, LACQUER, None), (-1, 0.22, LACQUER, None)])
    mesh.box((0, 2.95, 9), (5.6, 0.22, 0.2), LACQUER)
    mesh.box((0, 3.3, 9), (0.3, 0.6, 0.24), "#d8a848")
    mesh.box((0, 3.62, 9), (6.1, 0.22, 0.3), LACQUER)
    mesh.box((0, 3.8, 9), (5.6, 0.18, 0.6), TILE)
    for side in (-1, 1):
        mesh.box((3.15 * side, 3.89, 9), (0.85, 0.18, 0.6), TILE, turn=about((0, 0, 1), 13 * side))


def hang_lanterns(mesh, glowing):
    for x in (-10, -4, 4, 10):
        arm = -0.5 if x > 0 else 0.5
        mesh.box((x, 1.5, 3.7), (0.14, 3, 0.14), TIMBER)
        mesh.box((x + arm / 2, 2.85, 3.7), (0.9, 0.08, 0.08), TIMBER)
        mesh.lathe((x + arm, 2.4, 3.7), [(0.45, 0.015, TILE, None), (0.32, 0.02, TILE, None), (0.25, 0.14, TILE, None)])
        paper = [(0.26, 0.11, "#e85828"), (0.16, 0.21, "#ff9840"), (0, 0.25, "#ffe090"), (-0.16, 0.21, "#ff9840"),
                 (-0.26, 0.11, "#e85828")]
        glowing.lathe((x + arm, 2.4, 3.7), [(*ring, None) for ring in paper])


def paint_distance(mesh):
    sky = [(-6, "#f8b070"), (2, "#f89860"), (7, "#c05870"), (13, "#583870"), (30, "#181838")]
    mesh.grid([[((x, y, 50), FRONT, rgb(colour), None) for x in (-70, 70)] for y, colour in sky])
    mesh.ball((-11, 6.2, 46), 2.6, "#ffe8b0", depth=0.1, sides=36)
    for z, height, top, foot in [(40, 6.5, "#8c4c74", "#d8786c"), (32, 3.8, "#543864", "#9c5870"),
                                 (24, 1.7, "#2c2848", "#503858")]:
        phase, columns = random.uniform(0, 2 * pi), range(-60, 61)
        ridge = [height * (1 - 0.6 * abs(sin(x * 0.13 + phase)) - 0.2 * abs(sin(x * 0.41)) + 0.06 * random.random())
                 for x in columns]
        mesh.grid([[((x, y, z), FRONT, mix(rgb(foot), rgb(top), y / height), None) for x, y in zip(columns, row)]
                   for row in (ridge, [0] * len(ridge))]
                  + [[((x, -6, z), FRONT, rgb(foot), None) for x in columns]])


def save(folder):
    random.seed(4)
    lit, glowing, model = Mesh(), Mesh(), Model()
    lay_floor(lit)
    build_railing(lit)
    build_gate(lit)
    hang_lanterns(lit, glowing)
    paint_distance(glowing)
    model.mesh("Terrace", lit)
    model.mesh("Distance", glowing, unlit=True)
    model.save(folder / "scenery.glb")
