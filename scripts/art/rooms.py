"""The clubhouse's cut-away rooms and open-air plots, and the dust that covers them until they are restored.

A room is drawn from its far corner: its walls stand on x = 0 and y = 0.
"""

import random
from dataclasses import dataclass
from typing import Callable

import currencies
import motifs
from drawing import lit, smooth_loop
from iso import spread
from palette import *

SIZE, WALL_HEIGHT, WALL_THICKNESS = 6, 1.9, 0.22
DUSK_GLASS = ("#B07BE0", "#FFC08A")


def planks(d, colour):
    rng = random.Random(1)
    for row in range(12):
        joints = [0, rng.uniform(1, 2.6), rng.uniform(3.4, 5), SIZE]
        for start, end in zip(joints, joints[1:]):
            tone = rng.choice((colour, light(colour, 0.12), shade(colour, 0.04)))
            d.rect(start, row / 2, end - start, 0.5, tone, edge=0.5, ink=shade(colour, 0.16))


def chequers(d, colour):
    for column in range(8):
        for row in range(column % 2, 8, 2):
            d.rect(column * 0.75, row * 0.75, 0.75, 0.75, light(colour, 0.65), edge=0)


def carpet(d, colour):
    d.rect(0.35, 0.35, SIZE - 0.7, SIZE - 0.7, None, 0.2, edge=1.3, ink=light(colour, 0.55))
    for x in spread(5, 5):
        for y in spread(5, 5):
            d.sparkle(3 + x, 3 + y, 0.22, light(colour, 0.25))


def flagstones(d, colour):
    rng = random.Random(2)
    for x in range(SIZE):
        for y in range(SIZE):
            d.rect(x + 0.05, y + 0.05, 0.9, 0.9, light(colour, rng.choice((0.2, 0.3, 0.45))), 0.18, edge=0)
    d.circle(3.9, 3.9, 1.7, light(CORAL, 0.45), edge=1.5, ink=CREAM)


def beds(d, colour):
    for x in range(0, SIZE, 2):
        d.rect(x, 0, 1, SIZE, light(colour, 0.12), edge=0)
    d.rect(2.6, 0, 0.8, SIZE, SAND, edge=0)
    d.rect(0, 2.8, SIZE, 0.7, SAND, edge=0)


def bays(d, colour):
    for x in (0.3, 2.1, 3.9, 5.7):
        d.line([(x, 0.2), (x, 2.6)], CREAM, 1.6)


@dataclass(frozen=True)
class Room:
    """Without a `wall` it lies in the open, behind a fence. A spot is (x, y), plus TURNED to face the lower right."""

    corner: tuple
    floor: Callable
    floor_colour: str
    emblem: Callable
    spots: tuple
    wall: str = ""


TURNED = True
ROOMS = {
    "Casino": Room(
        (0, 0), carpet, "#C9466B", currencies.dice, ((3.8, 2), (0.75, 2.2, TURNED), (2.3, 4.9), (4.9, 4.4)), "#3FB59A"
    ),
    "Party": Room(
        (8, 0),
        chequers,
        "#B79AF0",
        currencies.music_notes,
        ((3.8, 3.9), (3, 0.5), (0.55, 3, TURNED), (0.9, 0.9)),
        "#F272B6",
    ),
    "Trophy": Room((0, 8), carpet, "#5C86DB", motifs.cup, ((3.2, 0.45), (1, 1.3), (1, 4.4), (4, 3.9)), "#FFD980"),
    "Leisure": Room(
        (16, 0), planks, "#E0A468", motifs.star, ((3.6, 3.4), (0.45, 2, TURNED), (2.6, 0.55), (1.2, 4.9)), "#92D66E"
    ),
    "BingoHall": Room(
        (8, 8),
        planks,
        "#F5C07E",
        motifs.star,
        ((4.4, 4.1), (1.2, 1.3), (3.5, 0.35), (1.5, 4.3, TURNED), (5.5, 0.8)),
        "#B07CEB",
    ),
    "Cafeteria": Room(
        (0, 16),
        chequers,
        "#FF9E8A",
        currencies.food_bag,
        ((3.7, 0.7), (3.8, 4), (0.6, 1.4, TURNED), (0.6, 3.6, TURNED)),
        "#7FDCCB",
    ),
    "Entrance": Room(
        (16, 8),
        chequers,
        "#8FD0EE",
        motifs.life_ring,
        ((2.3, 3.2, TURNED), (0.75, 0.5), (3, 0.5), (5.1, 2.3)),
        "#FFB870",
    ),
    "Lounge": Room(
        (8, 16),
        planks,
        "#DC9C66",
        motifs.heart,
        ((3.6, 0.8), (1.5, 4.8, TURNED), (3.8, 3.2), (0.45, 2.5, TURNED), (0.9, 0.8)),
        "#FF9C9C",
    ),
    "Cottage": Room(
        (-10, 7.5),
        planks,
        "#F2CE96",
        motifs.heart,
        ((3.6, 1.4), (0.5, 2.2, TURNED), (2.4, 4.6, TURNED), (1.5, 0.6)),
        "#93C8F5",
    ),
    "Yard": Room(
        (16, 16), flagstones, "#E8C79C", currencies.carps, ((3.9, 3.9), (1.8, 0.6), (1.1, 4.3, TURNED), (5, 0.8))
    ),
    "Terrace": Room(
        (8, 24.8), planks, "#E9AE72", currencies.cocktail, ((4.7, 1.6), (4.5, 4.6), (1.5, 4.5), (1.6, 1.1))
    ),
    "VictoryGarden": Room(
        (-10, 15.5), beds, "#72C255", currencies.bag_of_seeds, ((4.6, 4.7), (1.4, 1.5), (4.6, 1.2), (1.3, 4.7))
    ),
    "Parking": Room((-10, -2.4), bays, "#9A8DB3", currencies.toolbox, ((3.9, 4.6), (0.7, 4.4, TURNED))),
}


def draw_room(d, room):
    d.box(3, 3, -0.14, SIZE, SIZE, 0.14, CREAM, top=room.floor_colour)
    with d.floor():
        room.floor(d, room.floor_colour)
        if room.wall:
            d.polygon([(0, 0), (SIZE, 0), (SIZE, 0.3), (0.5, 0.3), (0.5, SIZE), (0, SIZE)], INK, edge=0, opacity=0.1)
        d.rect(0, 0, SIZE, SIZE, None)
    if room.wall:
        walls(d, room)
    elif room.floor is not bays:
        fence(d)


def wallpaper(d, colour):
    d.rect(0, 0, SIZE, WALL_HEIGHT, (light(colour, 0.2), colour), edge=0)
    for x in spread(12, SIZE):
        d.rect(2.9 + x, 0.55, 0.2, WALL_HEIGHT - 0.55, WHITE, edge=0, opacity=0.16)
    d.rect(0, 0, SIZE, 0.55, light(colour, 0.72), edge=0.5, ink=shade(colour, 0.3))
    for x in spread(8, SIZE):
        d.rect(2.72 + x, 0.14, 0.56, 0.28, None, edge=0.5, ink=light(colour, 0.25))


def sconce(d, x):
    d.circle(x, 1.35, 0.32, "#FFF3B0", edge=0, opacity=0.4)
    d.polygon([(x - 0.14, 1.25), (x + 0.14, 1.25), (x + 0.08, 1.48), (x - 0.08, 1.48)], "#FFF3B0", edge=0.6)


def walls(d, room):
    with d.side(0):
        wallpaper(d, shade(room.wall, 0.12))
        motifs.window(d, 1.3, 0.75, 0.9, 0.85, DUSK_GLASS, shutters=PINK)
        d.rect(2.6, 0.8, 0.9, 0.82, GOLD, 0.05, edge=0.8)
        d.rect(2.69, 0.89, 0.72, 0.64, CREAM, edge=0)
        with d.decal(3.05, 1.21, 0.56):
            room.emblem(d)
        sconce(d, 4.05)
        motifs.door(d, 5.1, DARK_WOOD, 0.8, 1.4)
    with d.front(0):
        wallpaper(d, room.wall)
        for x in (1.5, 4.9):
            motifs.window(d, x, 0.75, 0.9, 0.85, DUSK_GLASS, shutters=PINK)
        sconce(d, 3.2)
        motifs.bunting(d, 2.3, 4.1, 1.86, 5)
    back, top = -WALL_THICKNESS, WALL_HEIGHT
    d.line([d.point(SIZE, 0), d.point(0, 0), d.point(0, SIZE)], INK, 0.7)
    d.line([d.point(0, 0), d.point(0, 0, top)], shade(room.wall, 0.4), 0.6)
    d.sheet([(SIZE, 0, -0.14), (SIZE, back, -0.14), (SIZE, back, top), (SIZE, 0, top)], shade(CREAM))
    d.sheet([(0, SIZE, -0.14), (back, SIZE, -0.14), (back, SIZE, top), (0, SIZE, top)], CREAM)
    with d.floor(top):
        d.polygon([(back, back), (SIZE, back), (SIZE, 0), (0, 0), (0, SIZE), (back, SIZE)], CREAM, edge=1.2)


def fence(d):
    for wall, colour in ((d.side(0), shade(WHITE, 0.1)), (d.front(0), WHITE)):
        with wall:
            d.rect(0, 0.22, SIZE, 0.12, colour, edge=0.6)
            for x in (3 + offset for offset in spread(15, SIZE)):
                d.polygon([(x - 0.1, 0), (x + 0.1, 0), (x + 0.1, 0.5), (x, 0.64), (x - 0.1, 0.5)], colour, edge=0.6)


def silhouette(room):
    """The room's outline, in tiles from its corner."""
    if not room.wall:
        return [(0, 0, 0), (SIZE, 0, 0), (SIZE, SIZE, 0), (0, SIZE, 0)]
    return [
        (0, 0, WALL_HEIGHT),
        (SIZE, 0, WALL_HEIGHT),
        (SIZE, 0, 0),
        (SIZE, SIZE, 0),
        (0, SIZE, 0),
        (0, SIZE, WALL_HEIGHT),
    ]


def cobweb(d, x, direction):
    with d.transformed(direction, 0, 0, -1, x, WALL_HEIGHT):
        spokes = ((1, 0.02), (0.85, 0.42), (0.48, 0.78), (0.02, 0.95))
        for tip in spokes:
            d.line([(0, 0), tip], WHITE, 0.55, 0.85)
        for reach in (0.35, 0.62, 0.9):
            for (ax, az), (bx, bz) in zip(spokes, spokes[1:]):
                sag = f"{(ax + bx) * reach * 0.42} {(az + bz) * reach * 0.42}"
                d.line(f"M{ax * reach} {az * reach} Q{sag} {bx * reach} {bz * reach}", WHITE, 0.5, 0.85)


def boards(d, x):
    for turn, z in ((14, 1.32), (-10, 1)):
        with d.at(x, z, turn=turn):
            d.rect(-0.72, -0.1, 1.44, 0.2, lit("#A87E62"), edge=0.7)


def draw_dust(d, room):
    rng = random.Random(str(room.corner))
    d.sheet(silhouette(room), "#5A4AB0", edge=0, opacity=0.38 if room.wall else 0.26)
    with d.floor():
        for _ in range(7):
            x, y = rng.uniform(1, 5), rng.uniform(1, 5)
            blot = [
                (x + dx * rng.uniform(0.3, 0.9), y + dy * rng.uniform(0.3, 0.9))
                for dx, dy in ((1, 0), (0.7, 0.7), (0, 1), (-1, 0.3), (-0.6, -0.7), (0.3, -1))
            ]
            d.path(smooth_loop(blot), rng.choice((INK, CREAM)), edge=0, opacity=0.12)
        for _ in range(5):
            with d.at(rng.uniform(0.8, 5.2), rng.uniform(0.8, 5.2), turn=rng.uniform(0, 180)):
                if room.wall:
                    d.rect(-0.14, -0.18, 0.28, 0.36, "#D9CFE0", edge=0.5)
                else:
                    d.path("M-0.2 0 Q0 -0.2 0.2 0 Q0 0.2 -0.2 0Z", ORANGE, edge=0.5)
    if not room.wall:
        return
    with d.side(0):
        boards(d, 1.3)
        cobweb(d, SIZE, -1)
        d.line("M3.9 1.88 L3.75 1.6 L3.88 1.45 L3.7 1.1", INK, 0.6, 0.6)
    with d.front(0):
        boards(d, 4.9)
        cobweb(d, 0, 1)
        d.polygon([(2.5, 0.7), (3, 0.62), (3.3, 0.8), (3.1, 1.05), (2.6, 1)], "#B9857E", edge=0.5)


def draw_foundation(d):
    """The terracotta platform on which the nine central plots stand, from the first one's corner."""
    d.shadow(23.8, 23.8, 11.4, 11.4)
    d.box(11, 11, -0.42, 23.4, 23.4, 0.28, CREAM, 0.4, "#F2B592")
    with d.floor(-0.14):
        for step in range(23):
            d.line([(step, -0.6), (step, 22.6)], "#E39F7E", 0.5)
            d.line([(-0.6, step), (22.6, step)], "#E39F7E", 0.5)
        for colour, half in ((GOLD, 0.56), ("#E04B6E", 0.48)):
            for middle in (6.9, 14.9):
                d.rect(middle - half, -0.5, 2 * half, 23.1, colour, edge=0)
                d.rect(-0.5, middle - half, 23.1, 2 * half, colour, edge=0)
