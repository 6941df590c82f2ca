"""The three styles that every piece of furniture comes in, and the parts in which they differ."""

from dataclasses import dataclass
from typing import Callable

import motifs
from iso import spread
from palette import *


@dataclass(frozen=True)
class Style:
    main: str
    second: str
    wood: str
    trim: str
    radius: float
    emblem: Callable
    rank: int


SEASIDE = Style("#2CB9B4", CREAM, "#EBB36E", CORAL, 0.06, motifs.life_ring, 0)
SUNSET = Style("#FF6F91", "#FFD27A", "#FFF0DC", ORANGE, 0.3, motifs.heart, 1)
ROYAL = Style("#8444CC", GOLD, "#7C3F4E", GOLD, 0.14, motifs.crown, 2)
STYLES = {"01": SEASIDE, "02": SUNSET, "03": ROYAL}


def pattern(d, s, x, y, width, height):
    """Covers a rectangle around (x, y) on the current surface with the style's stripes, dots or stars."""
    columns, rows = max(1, round(width / 0.3)), max(1, round(height / 0.3))
    for column in spread(columns, width):
        if s is SEASIDE:
            d.rect(x + column - 0.05, y - height / 2, 0.1, height, s.second, edge=0, opacity=0.85)
            continue
        for row in spread(rows, height):
            if s is SUNSET:
                d.circle(x + column, y + row, 0.06, CREAM, edge=0)
            else:
                d.sparkle(x + column, y + row, 0.11, GOLD)


def badge(d, s, x, z, size):
    with d.decal(x, z, size):
        s.emblem(d)


def rug(d, s, width, depth):
    with d.floor():
        radius = s.radius * 3
        d.rect(-width / 2, -depth / 2, width, depth, light(s.main, 0.25), radius, edge=0.7)
        d.rect(0.14 - width / 2, 0.14 - depth / 2, width - 0.28, depth - 0.28, None, radius, ink=s.second)


def stool(d, s, x, y, height=0.36):
    d.drum(x, y, 0, 0.15, height, s.wood, taper=0.7)
    d.drum(x, y, height, 0.24, 0.11, s.main)


def chair(d, s, x, y):
    d.legs(0.36, 0.36, 0.36, s.wood, x, y)
    d.box(x, y, 0.34, 0.52, 0.52, 0.1, s.main, s.radius / 2)
    with d.front(y - 0.24):
        d.rect(x - 0.26, 0.46, 0.52, 0.5 + 0.1 * s.rank, s.main, 0.06 + s.radius / 2)
        pattern(d, s, x, 0.72, 0.46, 0.32)


def round_table(d, s, radius, top=None):
    d.drum(0, 0, 0, radius * 0.45, 0.6, s.wood, taper=0.3)
    d.drum(0, 0, 0.58, radius, 0.13, s.wood if top else s.trim, top or CREAM)


def cupboard(d, s, width, depth, height, colour=None):
    """A carcass with a projecting top."""
    d.shadow(width, depth)
    d.box(0, 0, 0, width, depth, height, colour or s.wood, 0.04)
    d.box(0, 0, height, width + 0.14, depth + 0.14, 0.1, s.trim if colour is None else s.wood, s.radius / 2)
