"""Furniture for the open air. Each function draws one kind around the origin, in the style `s`."""

import currencies
import motifs
from drawing import lit
from furniture_indoor import service_counter
from iso import spread
from palette import *
from styles import badge, chair, pattern, round_table, stool


def parasol(d, s):
    d.shadow(1.7, 1.7, radius=0.85)
    chair(d, s, 0, -0.75)
    round_table(d, s, 0.55)
    d.rod((0, 0, 0.72), (0, 0, 1.8), s.wood)
    stool(d, s, 0.8, 0.1)
    stool(d, s, 0, 0.8)
    with d.standing(0, 0, 1.7):
        motifs.parasol(d, 66, (s.main, s.second))


def lounger(d, s):
    d.shadow(1.8, 1.7)
    for x in (-0.52, 0.52):
        d.legs(0.5, 1.2, 0.2, s.wood, x)
        d.box(x, 0.2, 0.18, 0.68, 1.2, 0.1, s.main, 0.08)
        d.sheet([(x - 0.34, -0.4, 0.28), (x + 0.34, -0.4, 0.28), (x + 0.34, -0.8, 0.8), (x - 0.34, -0.8, 0.8)], s.main)
        d.rod((x - 0.18, -0.68, 0.7), (x + 0.18, -0.68, 0.7), s.second, 3.4)
        with d.floor(0.28):
            pattern(d, s, x, 0.2, 0.6, 1.05)


def basin(d, s, radius, height, colour):
    d.shadow(radius * 2, radius * 2, radius=radius)
    d.drum(0, 0, 0, radius, height, colour, light(s.main, 0.2))
    d.disc(0, 0, height, radius - 0.16, (WATER, light(WATER, 0.4)), edge=0.7)
    d.disc(0, 0, height, radius * 0.55, None, edge=0.7, ink=WHITE, opacity=0.7)


def hottub(d, s):
    basin(d, s, 0.95, 0.55, s.wood)
    with d.standing(0, 0, 0.58):
        d.puffs([(-32, 2, 7), (-22, 7, 8), (26, -8, 7), (35, -3, 5)], WHITE, edge=0, depth=0.06)
    d.icon(s.emblem, 0.1, 0.1, 0.52, 0.42)
    d.box(0, 1.05, 0, 0.7, 0.36, 0.25, s.main, s.radius / 2)


def bar(d, s):
    for x in (-0.9, 0.9):
        d.rod((x, -0.45, 0), (x, -0.45, 2), s.wood, 2)
    service_counter(d, s, 1.9)
    d.icon(currencies.cocktail, -0.3, 0.2, 0.85, 0.5)
    d.icon(currencies.wine, 0.5, 0.2, 0.85, 0.5)
    motifs.awning(d, 0, -0.6, 2.1, 2.2, 0.7, (s.main, s.second), 0.2)
    for x in (-0.5, 0.5):
        stool(d, s, x, 0.85)


def fountain(d, s):
    stone = light(STONE, 0.5)
    basin(d, s, 1.05, 0.3, stone)
    d.drum(0, 0, 0.3, 0.2, 0.5, stone, taper=0.6)
    d.drum(0, 0, 0.75, 0.2, 0.22, s.main, WATER, taper=2.6)
    with d.standing(0, 0, 1):
        for _ in d.both_sides():
            d.line("M0 -4 C8 -46 44 -34 50 38 M0 -4 C4 -36 22 -20 26 48", light(WATER, 0.6), 1.6)
    d.icon(s.emblem, 0, 0, 1.2, 0.55)


def bench(d, s):
    d.shadow(1.6, 0.6)
    d.legs(1.35, 0.4, 0.34, CHARCOAL)
    for x in (-0.67, 0.67):
        d.rod((x, -0.26, 0.3), (x, -0.26, 0.9), CHARCOAL)
    d.box(0, 0, 0.32, 1.65, 0.55, 0.08, s.main, s.radius / 2)
    with d.front(-0.22):
        d.rect(-0.82, 0.52, 1.64, 0.42, lit(s.main), 0.04 + s.radius / 2)
        pattern(d, s, 0, 0.73, 1.45, 0.3)


def pond(d, s):
    d.box(0, 0, 0, 2.2, 1.7, 0.14, light(s.main, 0.3), 0.4 + s.radius, STONE)
    with d.floor(0.14):
        d.rect(-0.92, -0.67, 1.84, 1.34, (BLUE, WATER), 0.55, edge=0.7)
        d.circle(-0.5, 0.2, 0.2, GREEN, edge=0.5)
        d.circle(0.55, -0.2, 0.16, GREEN, edge=0.5)
    motifs.flower(d, *d.point(-0.5, 0.2, 0.2), 6, light(s.main))
    d.icon(currencies.carps, 0.15, 0.15, 0.02, 0.6)
    for x, height in ((-0.8, 0.8), (-0.62, 0.95), (-0.45, 0.7)):
        d.rod((-0.62, -0.6, 0.15), (x, -0.6, height), LEAF, 0.6)
        d.rod((x, -0.6, height), (x, -0.6, height + 0.14), DARK_WOOD, 1.6)


def rockets(d, s):
    d.shadow(1.1, 0.7)
    d.box(0, 0, 0, 1.15, 0.7, 0.45, s.wood, top=shade(s.wood, 0.5))
    with d.front(0.35):
        badge(d, s, 0, 0.23, 0.34)
    for x, height, colour in ((-0.35, 0.5, s.second), (0, 0.8, s.main), (0.35, 0.4, s.trim)):
        d.drum(x, 0, 0.45, 0.12, height, colour)
        d.drum(x, 0, 0.45 + height, 0.18, 0.32, RED, taper=0)


def vegbed(d, s):
    d.shadow(2.2, 1.4)
    d.box(0, 0, 0, 2.2, 1.4, 0.28, s.main, s.radius, s.wood)
    with d.floor(0.28):
        d.rect(-0.98, -0.58, 1.96, 1.16, "#7B4A3A", s.radius, edge=0.5)
    for y in (-0.3, 0.3):
        for x in spread(4, 1.8):
            with d.standing(x, y, 0.36):
                d.puffs([(-6, -2, 7), (6, -2, 7), (0, -10, 7)], GREEN, edge=0.6)
                if y > 0:
                    d.ball(0, 1, 8, (ORANGE, RED, VIOLET)[s.rank], 0.7)


def greenhouse(d, s):
    glass = "#C9F4EE"
    d.shadow(1.9, 2)
    d.box(0, 0, 0, 1.9, 2, 1.15, glass)
    for wall in (d.side(0.95), d.front(1)):
        with wall:
            d.rect(-0.96, 0, 1.92, 0.3, s.main, edge=0.7)
            for x in spread(4, 1.9):
                d.circle(x, 0.5, 0.17, GREEN, edge=0)
                d.circle(x, 0.58, 0.06, s.trim, edge=0)
                d.rect(x - 0.24, 0.3, 0.48, 0.85, None, edge=0.7, ink=s.main)
    motifs.gable(d, 1.15, 1.9, 2, 0.65, glass, light(s.main, 0.5))
    with d.front(1):
        motifs.door(d, 0, s.main, 0.5, 0.9)
        badge(d, s, 0, 1.35, 0.34)


def beehive(d, s):
    d.shadow(1.6, 0.7)
    d.legs(1.3, 0.45, 0.25, s.wood)
    d.box(0, 0, 0.22, 1.6, 0.7, 0.08, s.main, s.radius)
    for x in (-0.4, 0.4):
        for ring, radius in enumerate((0.3, 0.29, 0.23, 0.13)):
            d.drum(x, 0, 0.3 + ring * 0.15, radius, 0.15, mix(GOLD, s.second, 0.3), taper=0.92)
        d.circle(*d.point(x, 0.28, 0.42), 4, INK, edge=0)
        d.ellipse(*d.point(x + 0.2, 0, 1.37), 3, 4, WHITE, edge=0.4)
        d.orb(x + 0.2, 0, 1.28, 4, GOLD, 0.6)


def winepress(d, s):
    d.shadow(1.2, 1.2, radius=0.6)
    d.drum(0, 0, 0, 0.6, 0.16, s.main)
    d.drum(0, 0, 0.16, 0.46, 0.28, s.wood)
    d.drum(0, 0, 0.42, 0.47, 0.07, s.trim)
    d.drum(0, 0, 0.49, 0.46, 0.26, s.wood, "#8E2A6B")
    with d.standing(0, 0, 0.78):
        d.puffs([(-14, 0, 7), (0, 5, 7), (14, 0, 7), (0, -5, 7)], VIOLET, edge=0.5)
    d.rod((0, 0, 0.85), (0, 0, 1.35), STEEL, 2)
    d.rod((-0.45, 0, 1.35), (0.45, 0, 1.35), s.main, 2)
    d.icon(currencies.wine, 0.35, 0.7, 0, 0.62)


def camper(d, s):
    d.shadow(2.8, 1.4)
    d.box(0, 0, 0.2, 2.8, 1.35, 0.55, s.main, 0.3)
    d.box(0, 0, 0.75, 2.8, 1.35, 0.7, CREAM, 0.3, taper=0.94)
    d.box(-0.3, 0, 1.45, 1, 0.7, 0.14, s.trim, 0.15)
    with d.side(1.38):
        d.rect(-0.42, 0.86, 0.84, 0.44, (SKY, BLUE), 0.1, edge=0.8)
        badge(d, s, 0, 0.48, 0.4)
    with d.front(0.675):
        motifs.window(d, -0.55, 0.88, 0.9, 0.45)
        d.rect(0.3, 0.26, 0.58, 1.05, s.trim, 0.12, edge=0.8)
        d.circle(0.59, 1.02, 0.15, SKY, edge=0.6)
        d.circle(-0.5, 0.24, 0.28, CHARCOAL)
        d.circle(-0.5, 0.24, 0.13, s.second, edge=0.5)


def workbench(d, s):
    d.shadow(1.7, 0.75)
    d.legs(1.5, 0.55, 0.65, s.wood)
    d.box(0, -0.34, 0.65, 1.7, 0.08, 0.85, s.main)
    with d.front(-0.3):
        d.tube("M-0.55 0.95 L-0.55 1.3 M-0.15 1 L-0.15 1.34", s.second, 1)
        d.tube("M-0.66 1.32 L-0.44 1.32", STEEL, 2)
        badge(d, s, 0.45, 1.25, 0.34)
    d.box(0, 0.03, 0.62, 1.75, 0.72, 0.12, s.wood)
    d.icon(currencies.toolbox, 0.4, 0.15, 0.68, 0.55)


def kennel(d, s):
    d.shadow(1.2, 1.3)
    d.box(0, 0, 0, 1.15, 1.3, 0.8, s.wood)
    motifs.gable(d, 0.8, 1.15, 1.3, 0.55, s.wood, s.main)
    with d.front(0.65):
        motifs.arch(d, 0, 0, 0.58, 0.68, INK, ink=s.trim)
        badge(d, s, 0, 0.92, 0.3)
    d.drum(0.55, 1, 0, 0.19, 0.12, s.trim, WATER, taper=0.8)
