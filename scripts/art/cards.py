"""Draws what lies on a bingo card: daubers, the glow of a pattern, and the power-ups."""

import currencies
from drawing import Drawing, lit
from palette import *

FRAME = (-64, -64, 128, 128)
PALE_GOLD = light(GOLD, 0.62)
DIGITS = {
    2: "M-13 -10 C-13 -27 13 -27 13 -10 C13 0 -2 8 -13 22 L14 22",
    3: "M-12 -16 C-4 -28 14 -24 12 -11 Q10 -2 -2 -2 Q14 -1 13 11 C12 26 -8 27 -13 16",
    4: "M7 23 L7 -23 L-15 10 L15 10",
}


def dauber(d, colour=PINK, star=PALE_GOLD):
    d.circle(0, 0, 57, lit(colour), edge=0.75, ink=shade(colour, 0.55))
    d.line("M-42 -16 Q-35 -36 -16 -43", light(colour, 0.6), 0.8)
    d.star(0, 3, 33, star, edge=0.8, ink=star)


def bingo_dauber(d):
    dauber(d, ORANGE, WHITE)


def glow(d):
    """A soft rim, to be sliced at 40."""
    for width, colour, opacity in ((3.2, GOLD, 0.25), (2.3, GOLD, 0.5), (1.5, GOLD, 1), (0.6, WHITE, 1)):
        d.rect(-52, -52, 104, 104, None, 26, edge=width, ink=colour, opacity=opacity)


def daubs(*places):
    def draw(d):
        for x, y, scale in places:
            with d.at(x, y, scale):
                d.circle(0, 0, 61, INK, edge=0.6)
                dauber(d)

    return draw


def instant_bingo(d):
    d.star(0, 0, 60, lit(GOLD), tips=10, waist=0.74, edge=0.8)
    d.circle(0, 0, 35, lit(VIOLET), edge=0.7)
    d.line("M-10 -18 L-10 18 L2 18 C18 18 18 -1 2 -1 L-10 -1 M2 -1 C15 -1 15 -18 0 -18 L-10 -18", WHITE, 1.05)


def award(times):
    def draw(d):
        d.star(0, 0, 60, lit(GREEN), tips=12, waist=0.84, edge=0.8)
        with d.at(-15, 0):
            d.tube(DIGITS[times], WHITE, 1.1)
        d.tube("M16 0 L34 20 M34 0 L16 20", GOLD, 0.8)

    return draw


SPRITES = {
    "Cards/dauber": dauber,
    "Cards/dauber_bingo": bingo_dauber,
    "Effects/glow": glow,
    "PowerUpImg/powerup_single_daub": daubs((0, 0, 0.8)),
    "PowerUpImg/powerup_double_daub": daubs((-21, -18, 0.6), (21, 18, 0.6)),
    "PowerUpImg/powerup_triple_daub": daubs((0, -26, 0.53), (-28, 23, 0.53), (28, 23, 0.53)),
    "PowerUpImg/powerup_instant_bingo": instant_bingo,
    "PowerUpImg/powerup_free_coins": currencies.coins,
    "PowerUpImg/powerup_free_energy": currencies.energy,
    "PowerUpImg/powerup_free_gift": currencies.present,
    **{f"PowerUpImg/powerup_award_{times}x": award(times) for times in DIGITS},
}


def main():
    for address, draw in SPRITES.items():
        drawing = Drawing(pen=7)
        draw(drawing)
        drawing.save(address, FRAME)


if __name__ == "__main__":
    main()
