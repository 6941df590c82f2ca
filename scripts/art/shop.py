"""The pictures of the shop's bundles: piles, pouches and chests of what they hold. Each fits 256 pixels."""

import currencies as c
from drawing import Drawing, lit
from palette import *


def pile(d, draw, spots):
    for x, y, scale in spots:
        with d.at(x, y, scale):
            draw(d)


def chest(d, contents):
    d.ellipse(0, 88, 100, 18, INK, edge=0, opacity=0.18)
    d.rect(-92, 0, 184, 84, lit(WOOD), 14)
    d.rect(-92, 0, 184, 16, DARK_WOOD, 6, edge=0)
    for x in (-64, 64):
        d.rect(x - 10, 0, 20, 84, GOLD, 4)
    pile(d, contents, [(-46, -22, 0.62), (0, -36, 0.7), (46, -22, 0.62), (-22, -8, 0.6), (24, -6, 0.6)])
    d.path("M-92 0 C-92 -10 92 -10 92 0Z", DARK_WOOD, edge=0.8)
    d.rect(-14, 24, 28, 30, GOLD, 6)
    d.circle(0, 36, 5, INK, edge=0)


def pouch(d, colour, contents):
    d.ellipse(0, 94, 86, 16, INK, edge=0, opacity=0.18)
    with d.at(0, 12, 1.55):
        c.sack(d, colour)
    pile(d, contents, [(-34, -58, 0.5), (8, -70, 0.56), (40, -52, 0.48)])


def crate(d, draw, second):
    d.ellipse(0, 92, 100, 16, INK, edge=0, opacity=0.18)
    d.rect(-84, -10, 168, 98, lit(WOOD), 10)
    d.line("M-84 22 L84 22 M-84 56 L84 56", DARK_WOOD, 0.7)
    d.line("M-70 -4 L70 82", DARK_WOOD, 1.2, 0.6)
    with d.at(-34, -44, 0.72):
        draw(d)
    with d.at(38, -40, 0.66):
        second(d)


def bolts(count):
    def draw(d):
        spots = [(0, 0, 1.3)] if count == 1 else [(-40, 14, 1.0), (38, 10, 1.0), (0, -20, 1.25)]
        pile(d, c.energy, spots)
        d.sparkle(62, -66, 18)

    return draw


ICONS = {
    101: lambda d: (pile(d, c.diamonds, [(0, 10, 1.3)]), d.sparkle(56, -60, 18)),
    102: lambda d: pouch(d, "#7FD3F0", c.diamonds),
    103: lambda d: chest(d, c.diamonds),
    201: lambda d: pile(d, c.coins, [(-34, 30, 0.95), (34, 30, 0.95), (0, -18, 1.05)]),
    202: lambda d: pouch(d, "#F2C46B", c.coins),
    203: lambda d: chest(d, c.coins),
    301: bolts(1),
    302: bolts(3),
    401: lambda d: crate(d, c.timber_planks, c.bottle_of_glue),
    402: lambda d: crate(d, c.granite_slab, c.metal_bar),
    403: lambda d: crate(d, c.supplies, c.supplies),
    404: lambda d: crate(d, c.present, c.toolbox),
    501: lambda d: (chest(d, c.present), d.sparkle(-70, -70, 16)),
}


def main():
    for icon, draw in ICONS.items():
        d = Drawing()
        draw(d)
        d.save(f"Shop/bundle_{icon}", (-128, -128, 256, 256))


if __name__ == "__main__":
    main()
