"""Trees, street furniture, clouds and whatever moves on the map, each drawn around its foot."""

import random
from dataclasses import replace
from functools import partial

import furniture_outdoor
import motifs
from drawing import lit
from figure import SOLES, draw_person
from palette import *
from people import stranger
from styles import SEASIDE, SUNSET


def tree(d, colour, fruit=None):
    d.ellipse(12, 2, 58, 24, INK, edge=0, opacity=0.14)
    d.path("M-15 2 Q-6 -20 -9 -60 L9 -60 Q6 -20 15 2 Q0 9 -15 2Z", lit(DARK_WOOD))
    d.puffs([(36, -78, 32), (-36, -78, 32), (0, -68, 32), (24, -116, 34), (-22, -118, 36), (0, -96, 34)], colour)
    for x, y in ((-34, -130), (-48, -88), (6, -104)):
        d.line(f"M{x} {y} Q{x + 6} {y - 10} {x + 18} {y - 10}", light(colour, 0.45), 2)
    for x, y in ((-28, -72), (10, -66), (40, -86), (-12, -100), (24, -124)) if fruit else ():
        d.ball(x, y, 6.5, fruit, 0.6)


def cypress(d):
    d.ellipse(8, 2, 32, 14, INK, edge=0, opacity=0.14)
    d.rect(-6, -24, 12, 26, DARK_WOOD, 3)
    d.path("M0 -156 C26 -120 54 -16 0 -14 C-54 -16 -26 -120 0 -156Z", ("#4CC27A", "#238A62"))
    d.line("M-8 -118 Q-20 -84 -20 -56", light(LEAF, 0.45), 2)


def palm(d):
    d.ellipse(22, 2, 48, 18, INK, edge=0, opacity=0.13)
    d.path("M-11 2 Q-12 -70 14 -128 L25 -124 Q6 -64 11 2 Q0 8 -11 2Z", lit(WOOD))
    d.line("M-8 -24 L7 -22 M-6 -52 L8 -48 M1 -82 L12 -77", DARK_WOOD, 0.8)
    with d.at(20, -126):
        motifs.fronds(d, 76)
        for x in (-7, 7):
            d.ball(x, 6, 8, DARK_WOOD, 0.8)


def bush(d, blossom=None):
    d.ellipse(5, 2, 40, 15, INK, edge=0, opacity=0.13)
    d.puffs([(-20, -12, 17), (20, -12, 17), (0, -24, 21), (0, -8, 16)], "#4DB85C")
    for x, y in ((-21, -15), (-3, -32), (17, -18), (-1, -9)) if blossom else ():
        motifs.flower(d, x, y, 5.5, blossom)


def rock(d):
    d.shadow(1, 0.7)
    d.box(0, 0, 0, 0.9, 0.8, 0.5, STONE, 0.22, taper=0.6)
    d.box(0.5, 0.35, 0, 0.45, 0.4, 0.25, STONE, 0.12, taper=0.6)


def lantern(d):
    d.ellipse(0, 0, 30, 14, "#FFF3B0", edge=0, opacity=0.4)
    d.circle(0, -98, 27, "#FFF3B0", edge=0, opacity=0.35)
    d.path("M-8 1 L-3 -16 L-2.5 -88 L2.5 -88 L3 -16 L8 1Z", PLUM, edge=0.8)
    d.polygon([(-7, -86), (-11, -108), (11, -108), (7, -86)], ("#FFF8D0", GOLD), edge=0.8)
    d.polygon([(-14, -108), (0, -120), (14, -108)], PLUM, edge=0.8)


def sunshade(d, colour):
    d.disc(0.3, 0.1, 0, 0.9, INK, edge=0, opacity=0.12)
    with d.floor():
        d.rect(0.25, -0.2, 0.75, 1.5, light(colour, 0.3), 0.06, edge=0.7)
        d.line("M0.3 0.1 L0.95 0.1 M0.3 1 L0.95 1", CREAM, 2)
    with d.at(0, 0, turn=-9):
        d.tube("M0 0 L0 -84", CREAM, 1.3)
        with d.at(0, -74):
            motifs.parasol(d, 56, (colour, CREAM))


def sandcastle(d):
    sand = "#F2CB86"
    d.box(0, 0, 0, 0.8, 0.8, 0.25, sand, 0.1)
    d.drum(0, 0, 0.25, 0.2, 0.35, sand)
    d.drum(0, 0, 0.6, 0.24, 0.3, CORAL, taper=0)
    for x, y in ((-0.4, 0.4), (0.4, -0.4), (0.4, 0.4)):
        d.drum(x, y, 0, 0.16, 0.38, sand, taper=0.8)
    d.orb(1.1, 0, 0.15, 11, PINK)


def fountain(d):
    with d.standing(0, 0, scale=1.5):
        furniture_outdoor.fountain(d, SUNSET)


def cloud(d, seed):
    rng = random.Random(seed)
    rows = ((-62, (-110, 0, 105), 92), (0, (-230, -120, 0, 120, 230), 78), (50, (-160, -55, 60, 165), 66))
    rows = [
        [(x + rng.randint(-22, 22), y + rng.randint(-14, 14), size + rng.randint(-14, 12)) for x in xs]
        for y, xs, size in rows
    ]
    d.ellipse(20, 90, 290, 60, PLUM, edge=0, opacity=0.1)
    d.puffs([puff for row in rows for puff in row], "#FFF9FD", edge=0.9, ink="#C3A3DE", depth=0.13)
    for x, y, size in rows[1][1:4]:
        d.line(f"M{x - size * 0.7} {y + 10} Q{x} {y + size * 0.8} {x + size * 0.7} {y + 10}", "#EBDDF0", 3)


def car(d, colour, name, approaching):
    """A car that drives along y, towards the viewer or away."""
    cabin = -0.15 if approaching else 0.15
    roof = 0.3 if name == "carturbo" else 0.42
    d.shadow(0.95, 1.9)
    d.box(0, 0, 0.14, 0.98, 1.95, 0.38, colour, 0.22)
    if name == "carturbo":
        with d.floor(0.52):
            d.rect(-0.12, -0.94, 0.24, 1.88, CREAM, edge=0)
    d.box(0, cabin, 0.52, 0.88, 1.2, roof, SKY, 0.14, light(colour), 0.76)
    d.line([d.point(0.43, cabin, 0.53), d.point(0.34, cabin, 0.5 + roof)], colour, 1.6)
    if name == "cartaxi":
        d.box(0, cabin, 0.52 + roof, 0.4, 0.16, 0.14, CREAM)
    with d.side(0.5):
        for y in (-0.55, 0.55):
            d.circle(y, 0.18, 0.2, CHARCOAL)
            d.circle(y, 0.18, 0.08, CREAM, edge=0)
    with d.front(0.975):
        for x in (-0.27, 0.27):
            d.circle(x, 0.37, 0.08, "#FFF3B0" if approaching else RED, edge=0.5)
        d.tube("M-0.34 0.18 L0.34 0.18", STEEL, 1)


def hull(d, colour):
    d.ellipse(0, 6, 92, 20, WHITE, edge=0, opacity=0.4)
    d.path("M-72 -22 Q0 -40 84 -30 Q66 14 30 14 L-46 12 Q-68 6 -72 -22Z", lit(colour))
    d.path("M-72 -22 Q0 -44 84 -30 Q10 0 -72 -22Z", light(WOOD, 0.4))


def sailing_boat(d, colour):
    hull(d, colour)
    d.path("M-4 -170 Q-62 -110 -64 -44 L-4 -40Z", lit(WHITE))
    d.path("M6 -156 Q62 -110 70 -46 L6 -42Z", lit(light(colour, 0.3)))
    d.tube("M0 -24 L0 -178", DARK_WOOD, 1.2)
    d.polygon([(0, -180), (-26, -174), (0, -166)], GOLD, edge=0.7)


def tug(d):
    hull(d, NAVY)
    d.rect(-26, -98, 18, 34, RED, 3)
    d.rect(-40, -68, 66, 46, lit(CREAM), 8)
    d.rect(-46, -74, 78, 10, CORAL, 5)
    for x in (-22, 6):
        d.circle(x, -47, 8, SKY, edge=0.8)
    d.puffs([(-24, -112, 8), (-38, -124, 11)], WHITE, edge=0, depth=0.06)


def walker(d, index, stride):
    d.ellipse(0, 0, 17, 7, INK, edge=0, opacity=0.18)
    arms = ("down", "hip") if stride < 0 else ("hip", "down")
    with d.at(0, -SOLES * 0.12, 0.12, pen_scale=0.55):
        draw_person(d, replace(stranger(index), arms=arms, tilt=3 * stride, mouth="smile"), stride)


PROPS = {
    "tree_green": partial(tree, colour="#55BE58"),
    "tree_plum": partial(tree, colour="#3FAE6C", fruit=VIOLET),
    "tree_blossom": partial(tree, colour="#FFA9CB"),
    "tree_gold": partial(tree, colour="#FFBE4D"),
    "cypress": cypress,
    "palm": palm,
    "bush": bush,
    "bush_pink": partial(bush, blossom=ROSE),
    "bush_white": partial(bush, blossom=CREAM),
    "rock": rock,
    "lantern": lantern,
    "sunshade_pink": partial(sunshade, colour=PINK),
    "sunshade_blue": partial(sunshade, colour=BLUE),
    "sandcastle": sandcastle,
    "fountain": fountain,
    "bench": partial(furniture_outdoor.bench, s=SEASIDE),
    "cafe_table": partial(furniture_outdoor.parasol, s=SUNSET),
}
BOATS = {"boat_red": partial(sailing_boat, colour=RED), "boat_gold": partial(sailing_boat, colour=ORANGE), "tug": tug}
CARS = {
    "carblack": CHARCOAL,
    "carblue": BLUE,
    "cargreen": GREEN,
    "carpurple": VIOLET,
    "cartaxi": GOLD,
    "carturbo": RED,
    "carwhite": "#F6F0FA",
}
