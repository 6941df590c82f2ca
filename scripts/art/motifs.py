"""Small ornaments that furniture, rooms and buildings share."""

from drawing import around, lit
from iso import spread
from palette import *

LETTERS = {
    "B": "M-22 -36 L-22 36 L4 36 C34 36 34 -2 2 -2 L-22 -2 L0 -2 C26 -2 26 -36 0 -36Z",
    "I": "M0 -36 L0 36",
    "N": "M-24 36 L-24 -36 L24 36 L24 -36",
    "G": "M22 -28 C-42 -60 -46 56 24 32 L24 4 L6 4",
    "O": "M0 -36 C40 -36 40 36 0 36 C-40 36 -40 -36 0 -36Z",
}


def bingo_balls(d, x, z, size):
    """The word BINGO on five balls, on the current wall."""
    with d.decal(x, z, size):
        for place, (letter, colour) in enumerate(zip("BINGO", BINGO)):
            with d.at((place - 2) * 128, 0):
                d.circle(0, 0, 66, lit(colour), edge=1.2)
                d.line(LETTERS[letter], WHITE, 3.8 * size)


def star(d):
    d.star(0, 4, 60, lit(GOLD))


def heart(d):
    d.path("M0 52 C-110 -20 -34 -84 0 -26 C34 -84 110 -20 0 52Z", lit(PINK))


def crown(d):
    d.polygon([(-48, 44), (-58, -30), (-26, 2), (0, -48), (26, 2), (58, -30), (48, 44)], lit(GOLD))
    d.circle(0, 20, 11, PINK, edge=0)


def life_ring(d):
    d.circle(0, 0, 58, WHITE)
    for turn in (45, 135, 225, 315):
        with d.at(0, 0, turn=turn):
            d.polygon([(0, 0), (52, -20), (56, 0), (52, 20)], RED, edge=0)
    d.circle(0, 0, 27, SKY)


def paw(d):
    d.path("M0 -6 C30 -6 56 54 18 50 Q0 44 -18 50 C-56 54 -30 -6 0 -6Z", DARK_WOOD, edge=0)
    for x, y in ((-44, -6), (-18, -36), (18, -36), (44, -6)):
        d.ellipse(x, y, 14, 18, DARK_WOOD, edge=0)


def cup(d):
    for _ in d.both_sides():
        d.tube("M30 -42 C70 -50 58 2 18 0", GOLD, 1.2)
    d.path("M-38 -54 L38 -54 Q38 8 8 16 L10 38 L28 54 L-28 54 L-10 38 L-8 16 Q-38 8 -38 -54Z", lit(GOLD))
    d.star(0, -22, 17, CREAM, edge=0)


def flower(d, x, y, radius, colour):
    d.star(x, y, radius, colour, waist=0.62, edge=radius / 6, ink=colour)
    d.circle(x, y, radius * 0.4, GOLD if colour != GOLD else CORAL, edge=0)


def parcel(d, x, y, z, size, colour):
    half, top = size / 2 - 0.02, z + size * 0.8
    d.box(x, y, z, size, size, size * 0.8, colour)
    d.line([d.point(x, y - half, top), d.point(x, y + half, top), d.point(x, y + half, z + 0.08)], CREAM, 2)


def fronds(d, length, colour=GREEN):
    """The crown of a palm, around the origin."""
    for turn, tone in ((-62, shade(colour)), (28, shade(colour)), (-22, colour)):
        for flipped in d.both_sides():
            with d.at(0, 0, length / 100, turn + 10 * flipped, pen_scale=1):
                d.path("M0 0 C20 -44 84 -36 104 22 L78 6 L72 -6 L60 6 L46 2 L42 -10 L32 2Z", lit(tone))


def parasol(d, radius, colours):
    """A striped canopy whose rim is centred on the origin; `radius` is in pixels."""
    rim = [(x, y * 0.36) for x, y in around(12, radius)][:7]
    tip = -radius * 0.6
    for index, ((ax, ay), (bx, by)) in enumerate(zip(rim, rim[1:])):
        scallop = f"Q{(ax + bx) / 2} {(ay + by) / 2 + radius * 0.16} {bx} {by}"
        panel = f"M0 {tip} Q{ax * 0.75} {tip * 0.8} {ax} {ay} {scallop} Q{bx * 0.75} {tip * 0.8} 0 {tip}Z"
        d.path(panel, lit(colours[index % 2]), edge=0.8)
    d.ball(0, tip - 2, 4, GOLD, 0.7)


def awning(d, x, y, z, width, reach, colours, drop=0.35):
    """A striped cloth that slopes away from the wall at y."""
    count = round(width / 0.36)
    half = width / count / 2
    for index, middle in enumerate(spread(count, width)):
        left, right, colour = x + middle - half, x + middle + half, colours[index % 2]
        low = z - drop
        d.sheet([(left, y, z), (right, y, z), (right, y + reach, low), (left, y + reach, low)], colour, edge=0.6)
        with d.front(y + reach):
            d.path(
                f"M{left} {low} C{left} {low - 0.28} {right} {low - 0.28} {right} {low}Z", shade(colour, 0.1), edge=0.6
            )


def window(d, x, z, width=0.8, height=0.9, glass=(SKY, WATER), shutters=None):
    """A window on the current wall, its sill at z."""
    left = x - width / 2
    if shutters:
        d.rect(left - 0.22, z, width + 0.44, height, shutters, 0.04, edge=0.7)
    d.rect(left, z, width, height, CREAM, 0.08, edge=0.8)
    d.rect(left + 0.08, z + 0.08, width - 0.16, height - 0.16, glass, 0.05, edge=0)
    d.line(
        f"M{x} {z + 0.06} L{x} {z + height - 0.06} M{left + 0.06} {z + height / 2} L{left + width - 0.06} {z + height / 2}",
        CREAM,
        1.1,
    )
    d.rect(left - 0.07, z - 0.07, width + 0.14, 0.1, WHITE, edge=0.6)


def arch(d, x, z, width, height, fill, **style):
    left, right, spring, peak = x - width / 2, x + width / 2, z + height - width / 2, z + height + width / 6
    d.path(f"M{left} {z} L{left} {spring} C{left} {peak} {right} {peak} {right} {spring} L{right} {z}Z", fill, **style)


def door(d, x, colour, width=0.85, height=1.35):
    arch(d, x, 0, width + 0.22, height + 0.11, CREAM, edge=0.8)
    arch(d, x, 0, width, height, lit(colour), edge=0.7)
    d.circle(x, height * 0.7, width * 0.2, "#FFE9A0", edge=0.6)
    d.circle(x + width * 0.3, height * 0.4, 0.05, GOLD, edge=0.5)


def bunting(d, start, end, z, count, colours=BINGO):
    """A string of flags on the current wall."""
    middle, length = (start + end) / 2, end - start
    d.line(f"M{start} {z} Q{middle} {z - 0.5} {end} {z}", INK, 0.6)
    for index, offset in enumerate(spread(count, length)):
        x, top = middle + offset, z - 0.25 * (1 - (2 * offset / length) ** 2)
        d.polygon([(x - 0.14, top), (x + 0.14, top), (x, top - 0.32)], colours[index % len(colours)], edge=0.5)


def gable(d, z, width, depth, rise, wall, roof):
    """A pitched roof over a box of that size, its gable to the front."""
    half, back, front = width / 2, -depth / 2, depth / 2
    eave, low = half + 0.16, z - 0.16 * rise / half
    near, far, ridge = front + 0.14, back - 0.14, z + rise
    d.sheet([(-eave, near, low), (0, near, ridge), (0, far, ridge), (-eave, far, low)], light(roof, 0.2))
    d.sheet([(-half, front, z - 0.03), (half, front, z - 0.03), (0, front, ridge)], wall, edge=0)
    d.sheet([(eave, near, low), (0, near, ridge), (0, far, ridge), (eave, far, low)], (roof, shade(roof, 0.15)))
    rows = max(2, round(half / 0.4))
    for row in range(1, rows):
        x, height = eave * row / rows, ridge + (low - ridge) * row / rows
        d.line([d.point(x, near, height), d.point(x, far, height)], shade(roof, 0.35), 0.7)
    d.tube([d.point(-eave, near, low), d.point(0, near, ridge), d.point(eave, near, low)], CREAM, 1.8)
