"""What lies about on a spot until it is furnished."""

from drawing import lit
from motifs import parcel
from palette import *

CARDBOARD, OLD_WOOD = "#DDAE74", "#B98A62"


def boxes(d):
    d.shadow(1.3, 0.8)
    for x, y, z, size in ((-0.3, 0, 0, 0.75), (-0.28, 0, 0.6, 0.5), (0.42, 0.15, 0, 0.55)):
        parcel(d, x, y, z, size, CARDBOARD)


def sheet(d):
    d.shadow(1.4, 1)
    cloth = "M-58 -4 C-50 -20 -52 -58 -34 -64 Q-12 -72 6 -52 Q14 -36 36 -34 C54 -30 50 -6 62 6 Q46 22 30 18 Q14 34 -4 22 Q-24 24 -34 8 Q-50 10 -58 -4Z"
    d.path(cloth, (WHITE, "#D2C3E0"))
    d.line("M-30 -46 Q-36 -20 -32 2 M-2 -34 Q-6 -8 -4 14 M32 -20 Q34 -4 30 10", "#B3A0C8", 0.9)


def chairs(d):
    d.shadow(1.2, 0.9)
    d.legs(0.42, 0.42, 0.38, OLD_WOOD, -0.25)
    d.box(-0.25, 0, 0.36, 0.56, 0.56, 0.08, OLD_WOOD)
    for x, height in ((-0.48, 1.05), (-0.02, 0.78)):
        d.rod((x, -0.24, 0.45), (x, -0.24, height), OLD_WOOD, 1.8)
    d.rod((-0.5, -0.22, 0.95), (0, -0.22, 0.62), OLD_WOOD, 2.4)
    d.drum(0.5, 0.3, 0, 0.27, 0.08, OLD_WOOD)
    for x, y in ((0.38, 0.22), (0.68, 0.2), (0.45, 0.5)):
        d.rod(((x + 0.5) / 2, (y + 0.3) / 2, 0.1), (x, y, 0.45), OLD_WOOD)


def ladder(d):
    d.shadow(0.8, 0.8)
    for y in (-0.35, 0.35):
        for step in (0.25, 0.5, 0.75):
            d.rod((-0.25, y * (1 - step), step * 1.25), (0.25, y * (1 - step), step * 1.25), OLD_WOOD)
        for x in (-0.25, 0.25):
            d.rod((x, y, 0), (x, 0, 1.25), OLD_WOOD, 1.8)
    d.drum(0.6, 0.3, 0, 0.17, 0.26, STEEL, CORAL)


def planks(d):
    d.shadow(1.5, 0.8)
    for x, y, z, width, depth in ((0, -0.2, 0, 1.5, 0.3), (0.1, 0.2, 0, 1.4, 0.3), (-0.1, 0, 0.09, 0.3, 1.2)):
        d.box(x, y, z, width, depth, 0.09, OLD_WOOD)


def bucket(d):
    d.disc(0.25, 0.25, 0, 0.34, SKY, edge=0, opacity=0.7)
    d.drum(0, 0, 0, 0.2, 0.38, STEEL, shade(WATER), taper=1.3)
    d.rod((0, 0, 0.38), (0.15, -0.2, 1.15), OLD_WOOD, 1.2)


def barrel(d):
    d.shadow(0.7, 0.7)
    d.drum(0, 0, 0, 0.3, 0.36, OLD_WOOD, taper=1.2)
    d.drum(0, 0, 0.34, 0.365, 0.08, STEEL)
    d.drum(0, 0, 0.42, 0.36, 0.36, OLD_WOOD, taper=0.83)


def rubble(d):
    d.shadow(1.3, 1)
    for x, y, size in ((-0.2, -0.2, 0.75), (0.45, 0, 0.45), (-0.2, 0.4, 0.4), (0.35, 0.5, 0.25)):
        d.box(x, y, 0, size, size, size * 0.6, STONE, size / 5, taper=0.65)


def weeds(d):
    d.disc(0, 0, 0, 0.65, OLD_WOOD, edge=0, opacity=0.6)
    for x, y in ((-0.3, -0.2), (0.35, -0.1), (0, 0.35)):
        with d.standing(x, y):
            d.path("M-10 0 L-20 -22 L-7 -12 L-2 -36 L5 -12 L18 -26 L10 0Z", lit("#9DB545"), edge=0.8)


def tyres(d):
    d.shadow(1.3, 0.9)
    for x, y, z in ((-0.3, 0, 0), (-0.26, 0, 0.22), (0.45, 0.3, 0)):
        d.drum(x, y, z, 0.38, 0.22, CHARCOAL)
        d.disc(x, y, z + 0.22, 0.19, INK, edge=0)
