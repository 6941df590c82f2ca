"""Draws a background for each game mode: the seaside town of the dusk backdrop, under a sky of the mode's own.

The lobby, the round and the results show it behind their panels, so the middle stays quiet and the mode's motif
sits towards the edges and in the sky.

Each is drawn as wide as the widest window that the game holds (21:9), and a screen covers itself with it: a window
of 16:9 or narrower shows its middle, 2560 wide, whole in height, and a wider one the sides as well, so that no window
cuts off the bunting and the sky at the top.
"""

import math
import random

from drawing import Drawing, around
from kit import GLOW, HEIGHT, SHORE, WIDTH, skyline
from palette import *

SPAN = HEIGHT * 21 // 9
LEFT = (WIDTH - SPAN) // 2
RIGHT = LEFT + SPAN


def sky(d, rng, colours, stars):
    d.rect(LEFT, 0, SPAN, SHORE, colours, edge=0)
    for _ in range(stars * SPAN // WIDTH):
        size, x, y = rng.randint(5, 15), rng.randint(LEFT, RIGHT), rng.randint(0, 640)
        d.star(x, y, size, CREAM, tips=4, waist=0.33, edge=0, opacity=rng.randint(20, 70) / 100)


def glow(d, x, y, radius, colour, core=0.85):
    for scale, opacity in ((1.85, 0.1), (1.4, 0.16), (1, core)):
        d.circle(x, y, radius * scale, colour, edge=0, opacity=opacity)


def town(d, rng, far, near):
    skyline(d, rng, far, 270, windows=False, left=LEFT, right=RIGHT)
    skyline(d, rng, near, 190, windows=True, left=LEFT, right=RIGHT)


def sea(d, rng, colour):
    d.rect(LEFT, SHORE, SPAN, HEIGHT - SHORE, (colour, mix(colour, INK, 0.55)), edge=0)
    foam = light(colour, 0.55)
    d.rect(LEFT, SHORE - 4, SPAN, 12, foam, edge=0)
    for _ in range(46 * SPAN // WIDTH):
        x, y = rng.randint(LEFT, RIGHT), rng.randint(SHORE + 26, HEIGHT)
        d.rect(x, y, rng.randint(50, 170), 8, foam, 4, edge=0, opacity=rng.randint(12, 35) / 100)


def bingo_ball(d, x, y, radius, colour):
    """A ball seen from the front, with the star of the free cell on its cream face."""
    d.ball(x, y, radius, colour)
    d.circle(x, y, radius * 0.55, CREAM, edge=0.6)
    d.star(x, y + radius * 0.03, radius * 0.36, colour, edge=0)


def bunting(d, left, right, top, sag, colours, size=46):
    """A string of pennants that hangs between two points at height `top`, lowest by `sag` in the middle."""
    count = int((right - left) / (size * 1.5))
    height = lambda t: top + sag * 4 * t * (1 - t)
    d.line(" ".join(("M" if i == 0 else "L") + f"{left + (right - left) * i / 40} {height(i / 40)}" for i in range(41)),
           INK, 0.6)
    for index in range(count):
        t0, t1 = (index + 0.15) / count, (index + 0.85) / count
        x0, x1 = left + (right - left) * t0, left + (right - left) * t1
        y0, y1 = height(t0), height(t1)
        tip = ((x0 + x1) / 2, (y0 + y1) / 2 + size * 1.25)
        d.polygon([(x0, y0), (x1, y1), tip], colours[index % len(colours)], edge=0.6)


def balloon(d, x, y, radius, colour):
    d.line(f"M{x} {y + radius * 1.15} Q{x - 18} {y + radius * 1.9} {x + 8} {y + radius * 2.7}", INK, 0.7, 0.6)
    d.ellipse(x, y, radius * 0.86, radius, colour)
    d.polygon([(x - 12, y + radius * 1.16), (x + 12, y + radius * 1.16), (x, y + radius * 0.96)], shade(colour))
    d.ellipse(x - radius * 0.35, y - radius * 0.4, radius * 0.16, radius * 0.28, WHITE, edge=0, opacity=0.55)


def devade(d):
    """The classic game: a plum dusk over the bay, and bingo balls that float up like lanterns."""
    rng = random.Random(11)
    sky(d, rng, ("#47206B", mix("#47206B", "#A2418F", 0.45), "#A2418F", "#FF9A76"), 60)
    glow(d, 1280, 1010, 190, GLOW)
    bunting(d, LEFT - 40, 0, 20, 70, BINGO[3:] + BINGO[:3])
    bunting(d, -40, 1300, 20, 130, BINGO)
    bunting(d, 1260, 2600, 20, 130, BINGO[2:] + BINGO[:2])
    bunting(d, 2560, RIGHT + 40, 20, 70, BINGO[1:] + BINGO[:1])
    for index, (x, y, radius) in enumerate(((150, 330, 62), (420, 560, 46), (2180, 330, 60), (2420, 600, 48),
                                            (260, 790, 38), (2260, 820, 40), (1700, 250, 34), (880, 270, 34),
                                            (2800, 700, 50))):
        bingo_ball(d, x, y, radius, BINGO[index % len(BINGO)])
    town(d, rng, mix("#A2418F", "#FF9A76", 0.3), mix("#A2418F", "#47206B", 0.4))
    sea(d, rng, SEA)


def cookie(d):
    """The marathon: a long blue night with a full moon, and the stars of many rounds."""
    rng = random.Random(23)
    sky(d, rng, ("#1C1F5A", NAVY, mix(NAVY, BLUE, 0.6), mix(BLUE, ROSE, 0.55)), 140)
    glow(d, 1900, 110, 90, CREAM, core=1)
    for x, y, r in ((1870, 85, 17), (1935, 130, 12), (1890, 150, 8)):
        d.circle(x, y, r, mix(CREAM, STONE, 0.5), edge=0)
    for x, y, size in ((260, 190, 38), (520, 380, 26), (1240, 90, 30), (1640, 60, 24), (2380, 560, 30),
                       (120, 700, 26), (2450, 820, 24), (-180, 330, 32), (2790, 560, 28)):
        d.star(x, y, size, GOLD, tips=5, waist=0.45)
    d.line("M120 520 Q600 300 1100 430", CREAM, 0.5, 0.35)
    town(d, rng, mix(NAVY, BLUE, 0.35), mix(NAVY, "#1C1F5A", 0.5))
    sea(d, rng, mix(SEA, NAVY, 0.35))


def donna(d):
    """The full house: a golden evening and a big low sun, with balloons for a house that is full."""
    rng = random.Random(37)
    sky(d, rng, (mix(PLUM, CORAL, 0.35), CORAL, ORANGE, mix(GOLD, CREAM, 0.35)), 24)
    glow(d, 1280, 1000, 300, mix(GOLD, CREAM, 0.4))
    for x, y, radius, colour in ((170, 330, 80, PINK), (320, 520, 64, GOLD), (90, 640, 56, BLUE),
                                 (2200, 260, 76, RED), (2400, 470, 62, VIOLET), (2120, 620, 54, GREEN),
                                 (2780, 580, 64, PINK)):
        balloon(d, x, y, radius, colour)
    for x, y in ((820, 220), (1740, 160), (1500, 320), (-150, 260), (2700, 790)):
        with d.at(x, y):
            d.puffs([(-70, 10, 48), (0, -14, 62), (74, 8, 46)], mix(CREAM, CORAL, 0.25), edge=0)
    town(d, rng, mix(CORAL, PLUM, 0.3), mix(PLUM, INK, 0.2))
    sea(d, rng, mix(SEA, ORANGE, 0.18))


def gio(d):
    """The express: a teal evening, and a little train that runs along the sea wall."""
    rng = random.Random(53)
    sky(d, rng, ("#20365E", mix("#20365E", SEA, 0.55), mix(SEA, MINT, 0.45), mix(MINT, GOLD, 0.45)), 50)
    glow(d, 700, 1030, 170, mix(GOLD, CREAM, 0.5))
    for x, y in ((1900, 210), (400, 300), (-150, 300), (2770, 520)):
        with d.at(x, y):
            d.puffs([(-80, 8, 44), (-10, -16, 58), (64, 6, 42)], mix(CREAM, MINT, 0.4), edge=0)
    town(d, rng, mix(SEA, "#20365E", 0.45), mix("#20365E", INK, 0.25))
    train(d, 1460, SHORE - 10)
    sea(d, rng, mix(SEA, "#20365E", 0.2))


def train(d, x, rail):
    """An engine and three coaches, facing left, on a rail at height `rail`."""
    d.rect(LEFT, rail - 6, SPAN, 16, CHARCOAL, edge=0.8)
    colours = (RED, BLUE, GOLD, GREEN)
    for index, colour in enumerate(colours):
        left = x + index * 270
        if index == 0:
            d.rect(left + 20, rail - 250, 70, 90, shade(colour), 10)
            d.rect(left, rail - 170, 250, 150, colour, 20)
            d.rect(left + 150, rail - 260, 100, 100, colour, 12)
            d.rect(left + 168, rail - 242, 64, 50, SKY, 8)
            for puff, (px, py, radius) in enumerate(((left + 55, rail - 300, 34), (left + 20, rail - 360, 44))):
                d.circle(px, py, radius, CREAM, edge=0.6, opacity=0.9 - 0.25 * puff)
        else:
            d.rect(left, rail - 200, 250, 180, colour, 20)
            for window in range(3):
                d.rect(left + 22 + window * 76, rail - 170, 54, 60, mix(GLOW, CREAM, 0.3), 10)
        d.rect(left + 10, rail - 60, 230, 16, shade(colour), 6, edge=0)
        for wheel in (left + 55, left + 195):
            d.circle(wheel, rail - 14, 30, CHARCOAL)
            d.circle(wheel, rail - 14, 10, STEEL, edge=0)
        if index:
            d.rect(left - 22, rail - 60, 24, 12, CHARCOAL, edge=0)


MODES = {"devade": devade, "cookie": cookie, "donna": donna, "gio": gio}


def main():
    for name, draw in MODES.items():
        d = Drawing(pen=7)
        draw(d)
        d.save(f"GameBackgrounds/background_{name}", (LEFT, 0, SPAN, HEIGHT))


if __name__ == "__main__":
    main()
