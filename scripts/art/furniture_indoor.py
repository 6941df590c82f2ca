"""Furniture for the rooms. Each function draws one kind around the origin, in the style `s`."""

import currencies
import motifs
from drawing import around, lit
from iso import spread
from palette import *
from people import cupcake, teacup
from styles import ROYAL, SUNSET, badge, chair, cupboard, pattern, round_table, rug, stool


def bingo_card(d, x, y, z, colour):
    with d.floor(z):
        d.rect(x - 0.18, y - 0.2, 0.36, 0.4, WHITE, edge=0.5)
        d.rect(x - 0.18, y - 0.2, 0.36, 0.11, colour, edge=0)
        for step in (-1, 0, 1):
            d.circle(x + step * 0.1, y + 0.05 + step * 0.08, 0.04, PINK, edge=0)


def tableset(d, s):
    rug(d, s, 2.3, 2.3)
    chair(d, s, 0, -0.85)
    stool(d, s, -0.9, 0.1)
    round_table(d, s, 0.68, light(s.main, 0.45))
    for (x, y), colour in zip(around(3, 0.34, 30), BINGO):
        bingo_card(d, x, y, 0.71, colour)
    stool(d, s, 0.92, 0.1)
    stool(d, s, 0.1, 0.92)


def caller(d, s):
    d.shadow(1.5, 1.3)
    d.box(0, 0, 0, 1.5, 1.3, 0.16, s.wood, s.radius)
    d.box(0, 0, 0.16, 1, 0.8, 0.55, s.main, s.radius / 2)
    with d.front(0.4):
        badge(d, s, 0, 0.44, 0.42)
    with d.standing(0, 0, 1.3):
        d.tube("M-24 32 L-35 0 L35 0 L24 32 M35 0 L44 0 L44 12", s.trim, 1.4)
        d.circle(0, 0, 30, ("#F2FCFF", SKY))
        for (x, y), colour in zip(((-15, 10), (15, 11), (0, 18), (-5, 2), (10, -6)), BINGO):
            d.ball(x, y, 8, colour, 0.5)
        d.ellipse(0, 0, 14, 30, None, edge=0.6, ink=s.trim)
        d.line("M-21 -10 Q-17 -21 -7 -23", WHITE, 1.4)


def board(d, s):
    d.shadow(2.2, 0.3)
    d.legs(1.9, 0.05, 0.6, s.wood)
    d.box(0, 0, 0.45, 2.3, 0.16, 1.15, s.main)
    with d.front(0.08):
        d.rect(-1.05, 0.55, 2.1, 0.85, INK, 0.08, edge=0)
        for column, x in enumerate(spread(8, 2)):
            for row, z in enumerate(spread(3, 0.72)):
                d.circle(x, 0.96 + z, 0.08, s.second if (column * 2 + row * 3 + s.rank) % 5 < 2 else PLUM, edge=0)
        motifs.bingo_balls(d, 0, 1.62, 0.44)


def longtable(d, s):
    d.shadow(2, 1.5)
    for x in (-0.5, 0.5):
        chair(d, s, x, -0.62)
    d.legs(1.7, 0.55, 0.6, s.wood)
    d.box(0, 0, 0.58, 2, 0.8, 0.12, s.wood, s.radius)
    for x, colour in zip(spread(3, 1.7), BINGO[2:]):
        bingo_card(d, x, 0, 0.7, colour)
    d.legs(1.4, 0.16, 0.3, s.wood, y=0.75)
    d.box(0, 0.75, 0.28, 1.7, 0.38, 0.12, s.main, s.radius)


def palm(d, s):
    d.shadow(0.5, 0.5)
    d.drum(0, 0, 0, 0.22, 0.42, s.main, taper=1.35)
    d.drum(0, 0, 0.38, 0.32, 0.08, s.second, DARK_WOOD)
    with d.standing(0, 0, 0.46):
        d.tube("M0 0 Q-5 -22 0 -44", WOOD, 2.4)
        with d.at(0, -44):
            motifs.fronds(d, 38 + 3 * s.rank)
            for x, y in ((-7, 2), (8, -2), (0, -9))[: s.rank * 2]:
                motifs.flower(d, x, y, 5, s.main if s is SUNSET else GOLD)


def seat(d, s, places):
    inner = places * 0.68
    d.shadow(inner + 0.5, 0.9)
    d.box(0, 0, 0.04, inner + 0.3, 0.85, 0.2, s.wood)
    d.box(0, -0.34, 0.2, inner + 0.3, 0.26, 0.78 + 0.1 * s.rank, s.main, 0.12)
    with d.front(-0.21):
        pattern(d, s, 0, 0.72 + 0.05 * s.rank, inner, 0.4)
        if s is ROYAL:
            badge(d, s, 0, 1.32, 0.4)
    d.box(-inner / 2 - 0.12, 0.04, 0.16, 0.28, 0.86, 0.5, s.main, s.radius)
    for x in spread(places, inner):
        d.box(x, 0.12, 0.24, 0.68, 0.66, 0.2, light(s.main, 0.2), 0.12)
    with d.front(-0.04):
        d.rect(0.14 - inner / 2, 0.44, 0.4, 0.36, lit(s.trim), 0.1, edge=0.8)
    d.box(inner / 2 + 0.12, 0.04, 0.16, 0.28, 0.86, 0.5, s.main, s.radius)


def sofa(d, s):
    seat(d, s, 3)


def armchair(d, s):
    seat(d, s, 1)


def coffeetable(d, s):
    rug(d, s, 2.3, 1.8)
    d.legs(1, 0.5, 0.34, s.wood)
    d.box(0, 0, 0.32, 1.35, 0.8, 0.1, s.wood, s.radius * 1.3)
    d.box(-0.3, 0, 0.42, 0.4, 0.3, 0.08, s.trim)
    d.icon(teacup, 0.3, 0.05, 0.42, 0.45)


def fireplace(d, s):
    cupboard(d, s, 1.6, 0.55, 1.1, (CORAL, ROSE, STONE)[s.rank])
    with d.front(0.275):
        for x, z in ((-0.72, 0.2), (-0.66, 0.75), (0.42, 0.85), (0.5, 0.35)):
            d.rect(x, z, 0.22, 0.11, CREAM, edge=0, opacity=0.5)
        motifs.arch(d, 0, 0, 0.9, 0.85, INK)
        with d.decal(0, 0.34, 0.7):
            d.path("M0 56 C-70 50 -44 -6 -28 -22 L-16 0 Q-14 -40 8 -60 C14 -20 78 44 0 56Z", (GOLD, RED), edge=0)
            d.path("M0 54 C-34 46 -12 16 2 0 C10 20 32 48 0 54Z", "#FFF4B8", edge=0)
    d.icon(s.emblem, 0, 0, 1.2, 0.55)


def lamp(d, s):
    d.disc(0, 0, 0, 0.65, "#FFF0A8", edge=0, opacity=0.45)
    d.drum(0, 0, 0, 0.22, 0.07, s.wood)
    d.rod((0, 0, 0.08), (0, 0, 1.2), s.wood, 1.6)
    if s is SUNSET:
        for x, z in ((-0.16, 1.1), (0.18, 1.25), (0, 1.55)):
            d.orb(x, -x, z, 13, s.second)
        return
    d.drum(0, 0, 1.1, 0.36, 0.08, s.second)
    d.drum(0, 0, 1.18, 0.35, 0.42, s.main, "#FFF0A8", taper=0.55)


def service_counter(d, s, width):
    cupboard(d, s, width, 0.75, 0.75, s.main)
    with d.front(0.375):
        pattern(d, s, 0, 0.35, width - 0.15, 0.56)


def counter(d, s):
    service_counter(d, s, 2.4)
    d.box(-0.8, -0.05, 0.85, 0.5, 0.45, 0.5, STEEL, 0.06)
    with d.front(0.175):
        d.rect(-0.96, 0.9, 0.32, 0.24, INK, edge=0)
    d.drum(0, 0, 0.85, 0.27, 0.2, ROSE, CREAM)
    d.drum(0, 0, 1.05, 0.17, 0.16, ROSE, CREAM)
    d.orb(0, 0, 1.27, 4, RED)
    d.icon(cupcake, 0.75, 0, 0.85, 0.55)
    for x in (-0.6, 0.5):
        stool(d, s, x, 0.85)


def table(d, s):
    d.shadow(1.5, 1.5, radius=0.7)
    chair(d, s, 0, -0.75)
    round_table(d, s, 0.6)
    d.icon(teacup, -0.2, 0.15, 0.71, 0.4)
    d.icon(cupcake, 0.2, -0.1, 0.71, 0.42)
    stool(d, s, 0.85, 0.1)
    stool(d, s, 0, 0.85)


def fridge(d, s):
    d.shadow(0.9, 0.75)
    d.box(0, 0, 0, 0.95, 0.75, 1.65, light(s.main, 0.25), 0.14)
    with d.front(0.375):
        d.line("M-0.42 1.08 L0.38 1.08", INK, 0.7)
        d.tube("M-0.28 1.22 L-0.28 1.42 M-0.28 0.6 L-0.28 0.92", s.second, 1)
        badge(d, s, 0.1, 0.65, 0.36)


def stove(d, s):
    cupboard(d, s, 1.2, 0.75, 0.75, s.main)
    with d.front(0.375):
        d.rect(-0.42, 0.1, 0.84, 0.4, (GOLD, CORAL), 0.08, edge=0.8)
        for x in spread(4, 0.9):
            d.circle(x, 0.61, 0.05, s.second, edge=0.4)
    d.disc(0.32, 0, 0.85, 0.2, CHARCOAL, edge=0.6)
    d.drum(-0.25, 0, 0.85, 0.23, 0.28, s.trim, GOLD)
    with d.standing(-0.25, 0, 1.35):
        d.puffs([(0, 0, 6), (6, -9, 8), (-2, -20, 5)], WHITE, edge=0, depth=0.08)


def desk(d, s):
    chair(d, s, 0, -0.7)
    service_counter(d, s, 2)
    d.box(-0.4, 0, 0.85, 0.6, 0.42, 0.05, WHITE)
    d.drum(0.55, 0, 0.85, 0.14, 0.14, GOLD, taper=0.4)
    with d.front(0.38):
        badge(d, s, 0, 0.38, 0.55)


def clock(d, s):
    cupboard(d, s, 0.66, 0.45, 1.65)
    with d.front(0.225):
        motifs.arch(d, 0, 0.15, 0.4, 0.85, s.main, edge=0.7)
        d.line("M0 0.95 L0.04 0.4", GOLD)
        d.circle(0.04, 0.38, 0.1, GOLD, edge=0.5)
        d.circle(0, 1.3, 0.26, WHITE, edge=0.8)
        d.line("M0 1.48 L0 1.3 L0.12 1.24", INK, 0.8)
    d.icon(s.emblem, 0, 0, 1.75, 0.36)


def aquarium(d, s):
    cupboard(d, s, 1.6, 0.6, 0.45, s.main)
    d.box(0, 0, 0.55, 1.55, 0.55, 0.8, WATER)
    with d.front(0.275):
        d.rect(-0.75, 0.57, 1.5, 0.12, SAND, edge=0)
        d.line("M-0.58 0.66 Q-0.7 0.85 -0.56 1.05 M0.6 0.66 Q0.5 0.8 0.62 0.95", LEAF, 1.8)
        for x, z in ((-0.2, 1.03), (0.3, 0.88)):
            with d.decal(x, z, 0.48, 0.5):
                currencies.carps(d)
    d.box(0, 0, 1.35, 1.65, 0.64, 0.08, s.trim, s.radius / 2)


def giftstand(d, s):
    d.shadow(1.1, 1.1, radius=0.5)
    d.drum(0, 0, 0, 0.62, 0.55, s.main, s.second, taper=0.92)
    for x, y, size, colour in ((-0.2, -0.15, 0.46, s.trim), (0.25, -0.1, 0.3, BLUE)):
        motifs.parcel(d, x, y, 0.55, size, colour)
    d.icon(currencies.present, 0.1, 0.28, 0.52, 0.58)


def shelves(d, s, width):
    cupboard(d, s, width, 0.5, 1.6)
    with d.front(0.25):
        for z in (0.12, 0.62, 1.12):
            d.rect(0.1 - width / 2, z, width - 0.2, 0.41, shade(s.main, 0.4), edge=0.6)


def cabinet(d, s):
    shelves(d, s, 1.9)
    with d.front(0.25):
        for row, z in enumerate((0.32, 0.82, 1.32)):
            for column, x in enumerate(spread(3, 1.6)):
                with d.decal(x, z, 0.38, 0.45):
                    (motifs.cup, motifs.star, s.emblem)[(row + column) % 3](d)


def bookshelf(d, s):
    shelves(d, s, 1.5)
    with d.front(0.25):
        for row, z in enumerate((0.12, 0.62, 1.12)):
            for column, x in enumerate(spread(7, 1.2)[: 7 - row % 2 * 2]):
                colour = (s.main, s.second, *BINGO)[(column * 3 + row) % 7]
                d.rect(x - 0.08, z, 0.16, 0.26 + (column + row) % 3 * 0.04, colour, edge=0.4)


def plinth(d, s):
    d.shadow(0.9, 0.9)
    d.box(0, 0, 0, 0.95, 0.95, 0.14, s.wood, s.radius)
    d.box(0, 0, 0.14, 0.7, 0.7, 0.45, s.main)
    with d.front(0.35):
        badge(d, s, 0, 0.35, 0.32)
    d.box(0, 0, 0.59, 0.85, 0.85, 0.1, s.wood, s.radius)


def cup(d, s):
    plinth(d, s)
    d.icon(motifs.cup, 0, 0, 0.66, 1.1 + 0.15 * s.rank)


def statue(d, s):
    plinth(d, s)
    with d.standing(0, 0, 0.7):
        d.path("M-16 0 Q-2 -16 -5 -40 L5 -40 Q2 -16 16 0Z", lit(s.second))
        d.star(0, -58, 36, lit(GOLD), tips=5 + s.rank)
        d.ball(0, -58, 11, s.main)
        d.sparkle(28, -86, 9)


def podium(d, s):
    rug(d, s, 2.6, 1.5)
    for x, height, medal in ((-0.7, 0.45, STEEL), (0, 0.7, GOLD), (0.7, 0.3, WOOD)):
        d.box(x, 0, 0, 0.7, 0.75, height, s.main, top=s.second)
        with d.front(0.375), d.decal(x, height / 2, 0.28):
            d.star(0, 0, 60, medal)


def gaming_table(d, s, width, depth):
    d.shadow(width, depth)
    for x, y in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        d.drum(x * (width / 2 - 0.3), y * (depth / 2 - 0.25), 0, 0.08, 0.5, s.wood, taper=1.6)
    d.box(0, 0, 0.48, width, depth, 0.22, s.wood, s.radius + 0.08)
    with d.floor(0.7):
        d.rect(0.13 - width / 2, 0.13 - depth / 2, width - 0.26, depth - 0.26, s.main, s.radius, edge=0.6)


def chips(d, x, y):
    for offset, height, colour in ((0, 0.16, RED), (0.2, 0.09, GOLD)):
        d.drum(x + offset, y + offset / 3, 0.71, 0.08, height, colour)


def pooltable(d, s):
    gaming_table(d, s, 2.4, 1.4)
    for x in (-1.02, 0, 1.02):
        for y in (-0.52, 0.52):
            d.disc(x, y, 0.7, 0.08, INK, edge=0)
    for (x, y), colour in zip(
        ((0.5, -0.2), (0.3, 0), (0.7, -0.05), (0.55, 0.2), (-0.1, -0.25), (-0.5, 0)), (*BINGO, WHITE)
    ):
        d.orb(x, y, 0.76, 4.5, colour, 0.5)
    d.rod((-1.3, 0.45, 0.8), (-0.2, 0.3, 0.74), SAND, 0.7)


def roulette(d, s):
    gaming_table(d, s, 2.4, 1.3)
    d.drum(-0.55, 0, 0.7, 0.46, 0.1, GOLD)
    with d.floor(0.8), d.at(-0.55, 0):
        rim = around(12, 0.39)
        for index in range(12):
            d.polygon([(0, 0), rim[index - 1], rim[index]], (RED, INK)[index % 2], edge=0)
    d.drum(-0.55, 0, 0.8, 0.13, 0.16, GOLD, taper=0.2)
    with d.floor(0.7):
        for index in range(8):
            d.rect(
                0.1 + index // 2 * 0.22,
                -0.3 + index % 2 * 0.22,
                0.22,
                0.22,
                (RED, INK, INK, RED)[index % 4],
                edge=0.4,
                ink=WHITE,
            )
    chips(d, 0.4, 0.34)


def cardtable(d, s):
    d.shadow(1.6, 1.6, radius=0.8)
    chair(d, s, 0, -0.85)
    round_table(d, s, 0.72, s.main)
    with d.floor(0.71):
        for x in spread(3, 0.9):
            d.rect(x - 0.12, 0.05, 0.24, 0.34, WHITE, edge=0.4)
            d.sparkle(x, 0.22, 0.1, RED)
    chips(d, -0.1, -0.3)
    stool(d, s, 0.95, 0.1)


def dicetable(d, s):
    gaming_table(d, s, 1.6, 1.1)
    chips(d, -0.5, 0)
    d.icon(currencies.dice, 0.25, 0.05, 0.68, 0.62)


def machine(d, s, x):
    d.box(x, -0.1, 0, 0.8, 0.55, 1.5, s.main, 0.04)
    d.box(x, 0.3, 0, 0.8, 0.28, 0.68, s.main, top=s.second)
    with d.front(0.175):
        d.rect(x - 0.32, 0.78, 0.64, 0.46, INK, 0.06, edge=0)
        d.rect(x - 0.4, 1.3, 0.8, 0.3, s.second, 0.08, edge=0.8)
        badge(d, s, x, 1.47, 0.34)
    d.orb(x - 0.18, 0.32, 0.76, 4, RED, 0.6)
    d.orb(x + 0.15, 0.32, 0.72, 3, BLUE, 0.6)
    with d.front(0.44):
        pattern(d, s, x, 0.32, 0.66, 0.4)


def arcade(d, s):
    d.shadow(0.8, 0.9)
    machine(d, s, 0)
    with d.front(0.175):
        for x, colour in zip(spread(4, 0.56), BINGO):
            d.rect(x - 0.05, 1.08, 0.1, 0.08, colour, edge=0)
        d.polygon([(-0.1, 0.84), (0.1, 0.84), (0, 1)], MINT, edge=0)


def slots(d, s):
    d.shadow(1.9, 0.9)
    for x in (-0.5, 0.5):
        machine(d, s, x)
        with d.front(0.175):
            for reel, colour in zip(spread(3, 0.58), (RED, ORANGE, RED)):
                d.rect(x + reel - 0.08, 0.85, 0.16, 0.32, WHITE, edge=0)
                d.circle(x + reel, 1.01, 0.06, colour, edge=0)
    d.rod((0.94, 0, 0.8), (1, 0.1, 1.25), STEEL, 0.8)
    d.orb(1, 0.1, 1.3, 5, RED)


def easel(d, s):
    d.shadow(0.8, 0.6)
    for x, y in ((0, -0.4), (-0.4, 0.2), (0.4, 0.2)):
        d.rod((x, y, 0), (0, 0.05, 1.6), s.wood, 1.6)
    with d.front(0.18):
        d.rect(-0.5, 0.62, 1, 0.8, WHITE)
        d.rect(-0.43, 0.69, 0.86, 0.66, (light(s.main, 0.6), s.main), edge=0)
        badge(d, s, 0, 1.02, 0.5)
        d.rect(-0.58, 0.54, 1.16, 0.09, s.wood, edge=0.7)


def dancefloor(d, s):
    d.box(0, 0, 0, 2.7, 2.7, 0.1, CHARCOAL, 0.1)
    lights = (s.main, s.second, light(s.main, 0.55), s.trim, SKY)
    with d.floor(0.1):
        for column, x in enumerate(spread(4, 2.5)):
            for row, y in enumerate(spread(4, 2.5)):
                d.rect(x - 0.28, y - 0.28, 0.56, 0.56, lit(lights[(column + row * 2) % 5]), s.radius * 0.8, edge=0)
    for x, y in ((-0.6, 0.3), (0.7, -0.3), (0.4, 0.9)):
        d.sparkle(*d.point(x, y, 0.25), 9)


def piano(d, s):
    cupboard(d, s, 1.7, 0.5, 1.15, s.main)
    d.legs(1.5, 0.02, 0.55, s.wood, y=0.52)
    d.box(0, 0.43, 0.52, 1.7, 0.38, 0.13, s.main, top=WHITE)
    with d.floor(0.65):
        for x in spread(11, 1.55):
            d.rect(x - 0.035, 0.26, 0.07, 0.2, INK, edge=0)
    with d.front(0.26):
        d.rect(-0.28, 0.74, 0.56, 0.34, CREAM, edge=0.6)
        with d.decal(0, 0.91, 0.26, 0.3):
            currencies.music_notes(d)
    d.icon(s.emblem, 0.5, 0, 1.25, 0.36)
    stool(d, s, 0, 1.05, 0.3)


def jukebox(d, s):
    d.shadow(1, 0.6)
    for y in spread(16, 0.6):
        with d.front(y):
            motifs.arch(d, 0, 0, 1.05, 1.5, shade(s.main), edge=1 if y < -0.27 else 0)
    with d.front(0.3):
        motifs.arch(d, 0, 0, 1.05, 1.5, s.main)
        motifs.arch(d, 0, 0.08, 0.8, 1.29, (GOLD, PINK), edge=0.5)
        motifs.arch(d, 0, 0.08, 0.55, 1.15, INK, edge=0)
        d.circle(0, 0.92, 0.18, SKY, edge=0)
        d.circle(0, 0.92, 0.06, PINK, edge=0)
        pattern(d, s, 0, 0.38, 0.5, 0.5)


def balloons(d, s):
    d.shadow(0.6, 0.6)
    d.box(0, 0, 0, 0.6, 0.6, 0.4, s.main, s.radius / 2)
    with d.standing(0, 0, 0.4):
        places = ((-12, -78), (14, -74), (-25, -52), (26, -48), (0, -52))
        for x, y in places:
            d.line([(0, 0), (x, y)], INK, 0.5)
        for (x, y), colour in zip(places, (s.second, s.main, s.trim, SKY, s.main)):
            d.ball(x, y, 16, colour)


def bed(d, s):
    d.shadow(1.6, 2.2)
    with d.front(-1.05):
        d.rect(-0.82, 0, 1.64, 1.1 + 0.1 * s.rank, lit(s.wood), 0.1 + s.radius)
        badge(d, s, 0, 0.9, 0.36)
    d.box(0, 0, 0.05, 1.6, 2.1, 0.22, s.wood)
    d.box(0, 0, 0.27, 1.5, 2, 0.18, WHITE, 0.15)
    for x in (-0.36, 0.36):
        d.box(x, -0.72, 0.45, 0.6, 0.38, 0.11, s.second, 0.15)
    d.box(0, 0.36, 0.22, 1.62, 1.45, 0.3, s.main, 0.15, light(s.main, 0.12))
    with d.floor(0.52):
        pattern(d, s, 0, 0.36, 1.4, 1.2)


def wardrobe(d, s):
    cupboard(d, s, 1.35, 0.6, 1.6)
    with d.front(0.3):
        for x in (-0.31, 0.31):
            d.rect(x - 0.27, 0.14, 0.54, 1.32, s.main, s.radius * 0.8, edge=0.7)
            pattern(d, s, x, 1.05, 0.46, 0.55)
            d.circle(x * 0.4, 0.62, 0.05, s.trim, edge=0.5)


def cattree(d, s):
    d.shadow(1.1, 1)
    d.box(0, 0, 0, 1.15, 1, 0.1, s.main, s.radius)
    for x, y, height in ((-0.25, -0.25, 1.35), (0.35, -0.15, 0.8)):
        d.drum(x, y, 0.1, 0.09, height, SAND)
        d.drum(x, y, height, 0.34, 0.12, s.main, s.second)
    d.box(-0.15, 0.22, 0.1, 0.62, 0.5, 0.52, s.trim, 0.05)
    with d.front(0.47):
        d.circle(-0.15, 0.35, 0.18, INK, edge=0)
    d.icon(sleeping_cat, -0.25, -0.25, 1.28, 0.7)


def vault(d):
    """Stands for a prize that is not furniture."""
    d.shadow(1.1, 1)
    d.legs(0.8, 0.7, 0.15, CHARCOAL)
    d.box(0, 0, 0.12, 1.15, 1, 1.15, STEEL, 0.1)
    with d.front(0.5):
        d.rect(-0.45, 0.24, 0.88, 0.9, lit(PLUM), 0.1)
        with d.decal(0, 0.69, 0.62):
            d.star(0, 0, 62, GOLD, tips=6, waist=0.45)
            d.circle(0, 0, 20, CREAM)
    d.icon(currencies.coins, 0, 0, 1.27, 0.45)


def sleeping_cat(d):
    d.ellipse(10, 8, 50, 32, lit(ORANGE))
    d.path("M-58 4 L-56 -34 L-38 -20 L-24 -20 L-6 -34 L-2 4 C-4 42 -56 42 -58 4Z", light(ORANGE, 0.3))
    d.line("M-48 4 Q-42 12 -36 4 M-24 4 Q-18 12 -12 4", INK, 0.7)
    d.tube("M54 16 Q46 44 8 36", CREAM, 1.6)


def petbed(d, s):
    d.shadow(1.1, 1.1, radius=0.55)
    d.drum(0, 0, 0, 0.52, 0.24, s.main, taper=1.15)
    d.disc(0, 0, 0.24, 0.46, s.second, edge=0.6)
    d.icon(sleeping_cat, 0, 0, 0.05, 0.85)
    d.drum(0.75, 0.45, 0, 0.19, 0.12, s.trim, DARK_WOOD, taper=0.8)
