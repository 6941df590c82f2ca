"""Draws the pieces of the opening film, `Intro/`: the sky, the sun, the sea and the town that it pans across, the old
clubhouse dark and lit, and the key that Devade hands over.

The film lays them out in layers on a 1920 by 1080 screen, so each is drawn at the size at which it is shown.
"""

import random

from drawing import Drawing
from kit import GLOW, NIGHT, DUSK, SUNSET
from palette import *

SCREEN_W, SCREEN_H = 1920, 1080
TOWN_W, TOWN_H = 3200, 420


def sky():
    d = Drawing()
    rng = random.Random(11)
    d.rect(0, 0, SCREEN_W, SCREEN_H, (NIGHT, NIGHT, mix(NIGHT, DUSK, 0.5), DUSK, SUNSET), edge=0)
    for _ in range(90):
        size, x, y = rng.randint(5, 14), rng.randint(0, SCREEN_W), rng.randint(0, 560)
        d.star(x, y, size, CREAM, tips=4, waist=0.33, edge=0, opacity=rng.randint(25, 75) / 100)
    d.save("Intro/sky", (0, 0, SCREEN_W, SCREEN_H))


def sun():
    d = Drawing()
    for radius, opacity in ((300, 0.08), (230, 0.14), (170, 0.9)):
        d.circle(0, 0, radius, GLOW, edge=0, opacity=opacity)
    d.circle(0, 0, 120, (mix(GOLD, WHITE, 0.7), GOLD), edge=0)
    d.save("Intro/sun", (-300, -300, 600, 600))


def sea():
    d = Drawing()
    rng = random.Random(5)
    width, height = 2600, 380
    d.rect(0, 0, width, height, (SEA, mix(SEA, INK, 0.6)), edge=0)
    foam = light(SEA, 0.55)
    d.rect(0, -4, width, 14, foam, edge=0)
    for _ in range(60):
        x, y = rng.randint(0, width), rng.randint(30, height - 10)
        d.rect(x, y, rng.randint(50, 190), 8, foam, 4, edge=0, opacity=rng.randint(12, 38) / 100)
    d.save("Intro/sea", (0, -10, width, height + 10))


def skyline(d, rng, colour, tallest, windows, lit):
    x = -40
    while x < TOWN_W:
        width, height = rng.randint(110, 220), rng.randint(tallest // 3, tallest)
        top, roof = TOWN_H - height, rng.choice(("flat", "pitched", "dome"))
        d.rect(x, top, width, height + 2, colour, edge=0)
        if roof == "pitched":
            d.polygon([(x - 10, top + 1), (x + width / 2, top - width / 3), (x + width + 10, top + 1)], colour, edge=0)
        elif roof == "dome":
            d.ellipse(x + width / 2, top, width / 2, width / 2.4, colour, edge=0)
        for row in range(top + 28, TOWN_H - 50, 66) if windows else ():
            for column in range(x + 24, x + width - 40, 52):
                if rng.random() < lit:
                    d.rect(column, row, 26, 36, GLOW, 8, edge=0, opacity=rng.randint(60, 95) / 100)
        x += width + rng.randint(-12, 46)


def town():
    d = Drawing()
    rng = random.Random(3)
    skyline(d, rng, mix(DUSK, SUNSET, 0.3), 300, False, 0)
    skyline(d, rng, mix(DUSK, NIGHT, 0.45), 210, True, 0.45)
    d.save("Intro/town", (0, 0, TOWN_W, TOWN_H))


def sign_letters(d, y, lit):
    for index, letter in enumerate("BINGO"):
        x = -200 + index * 100
        colour = BINGO[index] if lit else mix(STONE, CHARCOAL, 0.35)
        d.circle(x, y, 40, colour, edge=1)
        d.circle(x, y, 27, CREAM if lit else mix(STONE, CHARCOAL, 0.15), edge=0)
        d.path(LETTERS[letter](x, y), None, 1.6, INK if lit else CHARCOAL)


LETTERS = {
    "B": lambda x, y: f"M{x - 8} {y - 15} L{x - 8} {y + 15} M{x - 8} {y - 15} Q{x + 12} {y - 15} {x + 9} {y - 4} "
                      f"Q{x + 6} {y + 1} {x - 8} {y} Q{x + 14} {y + 1} {x + 10} {y + 10} Q{x + 6} {y + 16} {x - 8} {y + 15}",
    "I": lambda x, y: f"M{x} {y - 15} L{x} {y + 15}",
    "N": lambda x, y: f"M{x - 10} {y + 15} L{x - 10} {y - 15} L{x + 10} {y + 15} L{x + 10} {y - 15}",
    "G": lambda x, y: f"M{x + 11} {y - 9} Q{x + 2} {y - 18} {x - 8} {y - 10} Q{x - 16} {y} {x - 8} {y + 11} "
                      f"Q{x + 4} {y + 18} {x + 12} {y + 6} L{x + 12} {y + 2} L{x + 2} {y + 2}",
    "O": lambda x, y: f"M{x} {y - 15} Q{x + 13} {y - 15} {x + 13} {y} Q{x + 13} {y + 15} {x} {y + 15} "
                      f"Q{x - 13} {y + 15} {x - 13} {y} Q{x - 13} {y - 15} {x} {y - 15}Z",
}


def clubhouse(lit):
    """The front of the old hall: wide eaves, a porch, tall windows and the bingo sign on the gable."""
    d = Drawing()
    wall = mix(ROSE, CREAM, 0.35) if lit else mix(mix(ROSE, STONE, 0.6), CHARCOAL, 0.35)
    trim = CREAM if lit else mix(STONE, CHARCOAL, 0.3)
    roof = PLUM if lit else mix(PLUM, CHARCOAL, 0.55)
    pane = (mix(GLOW, WHITE, 0.3), GLOW) if lit else (mix(NAVY, INK, 0.4), mix(NAVY, INK, 0.7))
    rng = random.Random(2)
    # The lawn that it stands on, then its walls and the roof over them.
    grass = GREEN if lit else mix(LEAF, CHARCOAL, 0.45)
    d.ellipse(0, 44, 590, 62, SAND if lit else mix(SAND, CHARCOAL, 0.45))
    d.ellipse(0, 26, 570, 50, (light(grass, 0.2), grass), edge=0.6)
    d.ellipse(0, 16, 480, 28, INK, edge=0, opacity=0.18)
    d.rect(-460, -360, 920, 380, (light(wall, 0.12), wall, shade(wall, 0.12)))
    for plank in range(-320, 20, 48):
        d.line([(-455, plank), (455, plank)], shade(wall, 0.25), 0.5)
    d.polygon([(-540, -350), (0, -640), (540, -350)], (light(roof, 0.18), roof))
    d.rect(-560, -372, 1120, 34, shade(roof, 0.2), 8)
    # The gable's sign.
    d.rect(-250, -560, 500, 120, (mix(PLUM, INK, 0.2) if lit else CHARCOAL), 26)
    sign_letters(d, -500, lit)
    if lit:
        for x in range(-230, 250, 40):
            d.circle(x, -446, 7, GOLD, edge=0.5)
    # Windows on either side of the door.
    for x in (-400, -270, 190, 320):
        d.rect(x, -300, 90, 150, trim, 12)
        d.rect(x + 10, -290, 70, 130, pane, 8, edge=0.6)
        d.line([(x + 45, -290), (x + 45, -160)], trim, 1.2)
        if not lit:
            for board in range(2):
                y = -270 + board * 70 + rng.randint(-8, 8)
                with d.at(x + 45, y, turn=rng.choice((-14, 11))):
                    d.rect(-58, -11, 116, 22, mix(WOOD, CHARCOAL, 0.4), 4)
    # The porch and its door.
    d.rect(-140, -330, 280, 30, trim, 8)
    d.rect(-110, -300, 220, 300, mix(WOOD, CHARCOAL, 0.45) if not lit else WOOD, 14)
    d.rect(-90, -280, 180, 280, mix(DARK_WOOD, CHARCOAL, 0.4) if not lit else DARK_WOOD, 10)
    d.line([(0, -280), (0, 0)], INK, 1)
    d.circle(-18, -130, 8, GOLD if lit else STONE, edge=0.6)
    d.circle(18, -130, 8, GOLD if lit else STONE, edge=0.6)
    d.rect(-170, -8, 340, 26, mix(STONE, CHARCOAL, 0.2), 6)
    if lit:
        for x, y in ((-420, -420), (430, -400), (-300, -600), (320, -620), (0, -690)):
            d.sparkle(x, y, 22, GLOW)
    else:
        # Cobwebs in the eaves, and a missing plank.
        for side in (-1, 1):
            corner = (side * 455, -338)
            for spoke in range(4):
                d.line([corner, (side * (455 - 18 * spoke - 10), -338 + 70 - 16 * spoke)], CREAM, 0.3, 0.5)
            d.path(f"M{side * 445} {-300} Q{side * 425} {-312} {side * 405} {-330}", None, 0.3, CREAM, 0.5)
        d.rect(150, -90, 120, 26, shade(wall, 0.45), edge=0)
    d.save(f"Intro/clubhouse_{'lit' if lit else 'dark'}", (-600, -720, 1200, 840))


def key():
    d = Drawing()
    brass = (light(GOLD, 0.35), GOLD, ORANGE)
    d.circle(-120, 0, 70, brass)
    d.star(-120, 0, 34, shade(GOLD, 0.35), tips=5, waist=0.5, edge=0.6)
    d.rect(-60, -18, 220, 36, brass, 10)
    d.rect(100, 14, 26, 44, brass, 6)
    d.rect(140, 14, 22, 32, brass, 6)
    d.ellipse(-145, -32, 18, 10, light(GOLD, 0.8), edge=0)
    d.save("Intro/key", (-200, -80, 380, 160))


def main():
    sky()
    sun()
    sea()
    town()
    clubhouse(False)
    clubhouse(True)
    key()


if __name__ == "__main__":
    main()
