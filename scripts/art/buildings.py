"""The town's buildings, each drawn around the middle of its plot."""

from functools import partial

import currencies
import motifs
from drawing import lit
from iso import spread
from palette import *
from people import cupcake, teacup

STOREY = 1.6
LAMPLIGHT = ("#FFF1B0", "#FFC45E")


def shell(d, width, depth, storeys, wall, shutters=None):
    """Walls with windows all round, except on the ground floor's front."""
    d.shadow(width + 0.3, depth + 0.2, 0.15)
    d.box(0, 0, 0, width, depth, storeys * STOREY + 0.15, wall)
    for surface, length, first in ((d.side(width / 2), depth, 0), (d.front(depth / 2), width, 1)):
        with surface:
            d.rect(-length / 2, 0, length, 0.22, shade(wall, 0.35 - first * 0.15), edge=0.6)
            for storey in range(first, storeys):
                for index, x in enumerate(spread(int(length / 1.35), length)):
                    glass = LAMPLIGHT if (index + storey) % 2 else (SKY, WATER)
                    motifs.window(d, x, storey * STOREY + 0.5, 0.68, 0.82, glass, shutters)
    return storeys * STOREY + 0.15


def hipped_roof(d, z, width, depth, colour):
    d.box(0, 0, z, width + 0.3, depth + 0.3, 0.14, CREAM)
    d.box(0, 0, z + 0.14, width + 0.2, depth + 0.2, 0.95, colour, taper=0.62)


def sign(d, x, z, size, emblem):
    d.circle(x, z, size / 2, CREAM)
    with d.decal(x, z, size * 0.74):
        emblem(d)


def house(d, wall, roof, storeys=1):
    top = shell(d, 3, 3.2, storeys, wall, roof)
    motifs.gable(d, top, 3, 3.2, 1.25, wall, roof)
    d.box(0.6, -0.7, top + 0.7, 0.45, 0.45, 0.85, CORAL, top=INK)
    with d.front(1.6):
        motifs.door(d, -0.65, roof, 0.75, 1.25)
        motifs.window(d, 0.65, 0.5, 0.68, 0.82, LAMPLIGHT, roof)
        d.circle(0, top + 0.42, 0.24, LAMPLIGHT, edge=0.8)


def shop(d, wall, accent, emblem, storeys=2):
    top = shell(d, 3.3, 3, storeys, wall)
    hipped_roof(d, top, 3.3, 3, accent)
    with d.front(1.5):
        motifs.door(d, 1, accent, 0.7, 1.15)
        d.rect(-1.4, 0.3, 1.75, 0.95, LAMPLIGHT, 0.06)
        for x in (-1, -0.1):
            with d.decal(x, 0.62, 0.5):
                emblem(d)
    motifs.awning(d, 0, 1.5, 1.85, 3.3, 0.5, (accent, CREAM), 0.25)
    with d.front(1.65):
        sign(d, 0, top + 0.5, 1.15, emblem)


def flag(d, z, colour):
    with d.standing(0, 0, z):
        d.path("M0 -42 Q18 -48 38 -34 Q18 -30 0 -22Z", lit(colour))
        d.tube("M0 0 L0 -44", CREAM, 1)


def pavilion(d, colour, accent):
    """A bingo hall, where a game mode is played."""
    top = shell(d, 4, 3.6, 1, light(colour, 0.55))
    d.box(0, 0, top, 4.3, 3.9, 0.3, colour, 0.15, light(colour, 0.6))
    d.drum(0, -0.2, top + 0.3, 1.35, 0.35, CREAM)
    with d.standing(0, -0.2, top + 0.8):
        motifs.parasol(d, 112, (colour, accent))
    flag(d, top + 2.05, accent)
    with d.front(1.8):
        motifs.door(d, 0, colour, 1.2, 1.35)
        for x in (-1.35, 1.35):
            sign(d, x, 0.85, 0.7, motifs.star)
    with d.front(2):
        motifs.bingo_balls(d, 0, top + 0.22, 0.72)
    d.box(0, 2.3, 0, 1.3, 1, 0.04, RED)


def stall(d, colour, wares):
    """A market stall, where a trade is made."""
    d.shadow(2.6, 1.8)
    for x in (-1.15, 1.15):
        d.rod((x, -0.7, 0), (x, -0.7, 2.4), WOOD, 2.4)
    d.box(0, 0.2, 0, 2.5, 1.1, 0.7, WOOD, top=light(WOOD, 0.5))
    with d.front(0.75):
        motifs.bunting(d, -1.2, 1.2, 0.66, 6, (colour, CREAM))
    for x, ware in zip(spread(3, 2.2), wares):
        d.icon(ware, x, 0.4, 0.68, 0.68)
    for x in (-1.2, 1.2):
        d.rod((x, 0.6, 0.7), (x, 0.6, 2.1), WOOD, 2)
    motifs.awning(d, 0, -0.85, 2.55, 2.8, 1.5, (colour, CREAM), 0.4)
    motifs.parcel(d, 1.7, 0.4, 0, 0.55, WOOD)


def tower(d, z, wall, roof):
    d.box(0, 0, z, 1.5, 1.5, 1.7, wall)
    for surface in (d.side(0.75), d.front(0.75)):
        with surface:
            d.circle(0, z + 0.9, 0.5, WHITE)
            d.line(f"M0 {z + 1.25} L0 {z + 0.9} L0.24 {z + 0.8}", INK, 1.2)
    d.box(0, 0, z + 1.7, 1.8, 1.8, 1.4, roof, taper=0.04)
    flag(d, z + 3.1, PINK)


def portico(d, y, wall):
    with d.front(y):
        motifs.door(d, 0, PLUM, 1.1, 1.45)
    d.box(0, y + 0.55, 0, 2.8, 1.1, 0.14, CREAM)
    for x in (-1.1, 1.1):
        d.drum(x, y + 0.75, 0.14, 0.14, 1.75, WHITE)
    with d.standing(0, y + 0.5):
        motifs.gable(d, 1.95, 2.6, 0.8, 0.75, CREAM, wall)


def grand_house(d, width, wall, roof):
    top = shell(d, width, 3.6, 2, wall)
    hipped_roof(d, top, width, 3.6, roof)
    with d.front(1.8):
        for x in (1 - width / 2, width / 2 - 1):
            motifs.window(d, x, 0.5, 0.9, 0.9, LAMPLIGHT, roof)
    portico(d, 1.8, roof)
    return top + 1.09


def town_hall(d):
    tower(d, grand_house(d, 6, "#FFDFA8", SEA), "#FFDFA8", SEA)


def mansion(d):
    def turret(x):
        d.drum(x, 0.9, 0, 1, 4.3, "#FFE3EA")
        with d.standing(x, 0.9):
            for y in (-20, -110, -180):
                d.rect(-28, y, 30, 44, LAMPLIGHT, 13)
        d.drum(x, 0.9, 4.3, 1.2, 2, VIOLET, taper=0)
        with d.standing(x, 0.9):
            flag(d, 6.25, GOLD)

    turret(-4.6)
    top = grand_house(d, 7.6, "#FFE3EA", VIOLET)
    d.icon(motifs.crown, 0, 0, top, 1)
    turret(4.5)


def pet_hotel(d):
    top = grand_house(d, 7, "#FFE9A8", CORAL)
    with d.front(0.6):
        sign(d, 0, top + 0.7, 1.7, motifs.paw)


def lighthouse(d):
    d.disc(0, 0, 0, 2.7, WHITE, edge=0, opacity=0.45)
    d.box(0, 0, 0, 4, 3.8, 0.6, STONE, 1.3, GREEN, 0.85)
    for band in range(5):
        radius = 1 - band * 0.08
        d.drum(0, 0, 0.6 + band * 0.8, radius, 0.8, (RED, WHITE)[band % 2], taper=(radius - 0.08) / radius)
    with d.standing(0, 0, 5.1):
        d.circle(0, 0, 95, LAMPLIGHT[0], edge=0, opacity=0.3)
    d.drum(0, 0, 4.6, 0.85, 0.16, NAVY)
    d.drum(0, 0, 4.76, 0.48, 0.8, "#FFE477")
    d.drum(0, 0, 5.56, 0.66, 0.75, RED, taper=0)
    with d.front(0.98):
        motifs.arch(d, 0, 0.6, 0.5, 0.75, NAVY)


def beach_hut(d, colour):
    d.shadow(1.4, 1.4)
    d.box(0, 0, 0, 1.4, 1.4, 1.3, CREAM)
    for surface, stripe in ((d.side(0.7), shade(colour)), (d.front(0.7), colour)):
        with surface:
            for x in spread(4, 1.4):
                d.rect(x - 0.09, 0.03, 0.18, 1.26, stripe, edge=0)
    motifs.gable(d, 1.3, 1.4, 1.4, 0.6, CREAM, colour)
    with d.front(0.7):
        motifs.door(d, 0, colour, 0.55, 1)


def gateway(d):
    """The club's sign, over the way in."""
    for x in (-1.5, 1.5):
        d.box(x, 0, 0, 0.5, 0.5, 0.3, CREAM)
        d.drum(x, 0, 0.3, 0.14, 1.7, PLUM)
    with d.front(0.1):
        d.rect(-1.85, 1.75, 3.7, 0.95, lit(PLUM), 0.35)
        d.rect(-1.76, 1.83, 3.52, 0.79, None, 0.3, ink=GOLD)
        motifs.bingo_balls(d, 0, 2.22, 0.64)


BUILDINGS = {
    "house_coral": partial(house, wall="#FFF0D6", roof=CORAL),
    "house_blue": partial(house, wall="#DDF1FF", roof=BLUE, storeys=2),
    "house_plum": partial(house, wall="#FFD9E4", roof=VIOLET),
    "house_teal": partial(house, wall="#FFE9A8", roof=SEA, storeys=2),
    "bakery": partial(shop, wall="#FFD9E4", accent=PINK, emblem=cupcake),
    "tea_shop": partial(shop, wall="#D5F5E6", accent=SEA, emblem=teacup),
    "gift_shop": partial(shop, wall="#FFE9A8", accent=VIOLET, emblem=currencies.present),
    "music_shop": partial(shop, wall="#DDE6FF", accent=BLUE, emblem=currencies.music_notes),
    "fishmonger": partial(shop, wall="#DDF1FF", accent=BLUE, emblem=currencies.carps, storeys=1),
    "grocer": partial(shop, wall="#FFF0D6", accent=LEAF, emblem=currencies.food_bag, storeys=1),
    "town_hall": town_hall,
    "mansion": mansion,
    "pet_hotel": pet_hotel,
    "lighthouse": lighthouse,
    "hut_red": partial(beach_hut, colour=RED),
    "hut_blue": partial(beach_hut, colour=BLUE),
    "hut_gold": partial(beach_hut, colour=ORANGE),
    "game_1": partial(pavilion, colour=RED, accent=CREAM),
    "game_2": partial(pavilion, colour=BLUE, accent=GOLD),
    "game_3": partial(pavilion, colour=PINK, accent=CREAM),
    "game_4": partial(pavilion, colour=VIOLET, accent=GOLD),
    "game_5": partial(pavilion, colour=SEA, accent=CREAM),
    "trade_1": partial(
        stall, colour=LEAF, wares=(currencies.wooden_log, currencies.timber_planks, currencies.bolt_of_cloth)
    ),
    "trade_2": partial(stall, colour=ORANGE, wares=(currencies.food_bag, currencies.carps, currencies.present)),
    "trade_3": partial(
        stall, colour=VIOLET, wares=(currencies.dye_vials, currencies.jug_of_water, currencies.spool_of_wire)
    ),
    "trade_4": partial(stall, colour=BLUE, wares=(currencies.toolbox, currencies.bag_of_seeds, currencies.supplies)),
}
