"""Everything flat on the map: lawn, beach, sea, roads and the districts' paving."""

import random

import motifs
import plan
from iso import spread
from palette import *

LAWN, BEACH, ASPHALT, PAVEMENT = "#97D765", "#FFE6B0", "#8D80A8", "#F4E6D4"
FAR = 110  # Tiles; well beyond what the camera can see.


def scatter(rng, count):
    """Random places, in tiles, that lie within the camera's bounds."""
    left, bottom, width, height = plan.BOUNDS
    for _ in range(count):
        across, up = rng.uniform(left, left + width), rng.uniform(bottom, bottom + height)
        yield across - 2 * up, -across - 2 * up


def lawn(d, rng):
    with d.floor():
        d.rect(-FAR, -FAR, 2 * FAR, 2 * FAR, LAWN, edge=0)
        for x in range(-52, 78, 4):
            d.rect(x, -FAR, 2, 2 * FAR, light(LAWN, 0.09), edge=0)
        for x, y in scatter(rng, 170):
            d.ellipse(x, y, rng.uniform(0.8, 2.2), rng.uniform(0.8, 2.2), LEAF, edge=0, opacity=0.1)
    for x, y in scatter(rng, 1100):
        with d.standing(x, y):
            d.line("M-7 -6 L-4 0 M0 -10 L0 0 M7 -7 L4 0", "#6DBB52", 1.1)
    for x, y in scatter(rng, 260):
        colour = rng.choice((WHITE, WHITE, ROSE, GOLD))
        for _ in range(3):
            motifs.flower(d, *d.point(x + rng.uniform(-0.4, 0.4), y + rng.uniform(-0.4, 0.4)), 4, colour)


def coast(d, rng):
    def band(offset, colour):
        edge = [(step / 3, plan.shore(step / 3) + offset) for step in range(-110, 220)]
        d.polygon([*edge, (FAR, FAR), (-FAR, FAR)], colour, edge=0)

    with d.floor():
        d.rect(-FAR, 23.6, 2 * FAR, FAR, BEACH, edge=0)
        for _ in range(420):
            d.circle(rng.uniform(-30, 66), rng.uniform(24.5, 31), rng.uniform(0.03, 0.08), "#E8C285", edge=0)
        for offset, colour in (
            (-0.7, "#F0CF96"),
            (0, WHITE),
            (0.3, "#9BEBDD"),
            (1.4, "#62D9CF"),
            (3.4, "#3EC4C0"),
            (7, "#2BB3B2"),
            (13, SEA),
        ):
            band(offset, colour)
    for x in range(-22, 60, 5):
        d.star(*d.point(x, plan.shore(x) - rng.uniform(0.9, 2)), 8, rng.choice((CORAL, ROSE)), edge=0.5)
    for x, y in scatter(rng, 1100):
        if y > plan.shore(x) + 1.2:
            with d.standing(x, y, scale=rng.uniform(0.7, 1.4)):
                d.line("M-24 0 Q-12 8 0 0 Q12 8 24 0", WHITE, 1.3, 0.45)


def grown(plot, margin):
    x, y, width, depth = plot
    return x - margin, y - margin, width + 2 * margin, depth + 2 * margin


def contains(plot, x, y):
    return 0 <= x - plot[0] <= plot[2] and 0 <= y - plot[1] <= plot[3]


def streets(d):
    paved = [*plan.FOOTPATHS, *(grown(road, 1) for road in plan.ROADS)]
    for plot in paved:
        d.rect(*grown(plot, 0.09), shade(PAVEMENT, 0.2), 0.4, edge=0)
    for plot in paved:
        d.rect(*plot, PAVEMENT, 0.4, edge=0)
    for x, y, width, depth in paved:
        for step in range(1, int(max(width, depth))):
            joint = [(x + step, y), (x + step, y + depth)] if width > depth else [(x, y + step), (x + width, y + step)]
            d.line(joint, shade(PAVEMENT, 0.09), 0.7)
    for road in plan.ROADS:
        d.rect(*grown(road, 0.1), shade(ASPHALT, 0.2), 0.6, edge=0)
    for road in plan.ROADS:
        d.rect(*road, ASPHALT, 0.6, edge=0)
    for road in plan.ROADS:
        centre_line(d, road)
    d.rect(-9.6, -4.2, 5.2, 2, ASPHALT, edge=0)
    for offset in spread(5, 2.8):
        for y in (-3.4, -9, 13.3):
            d.rect(26.33 + offset, y, 0.34, 1.4, CREAM, edge=0)
        for x in (22.4, 29.2):
            d.rect(x, -5.67 + offset, 1.4, 0.34, CREAM, edge=0)


def centre_line(d, road):
    x, y, width, depth = road
    for step in range(2, max(width, depth), 2):
        dash = (x + step, y + 1.44, 1, 0.12) if width > depth else (x + 1.44, y + step, 0.12, 1)
        if not any(contains(grown(other, 3.4), *dash[:2]) for other in plan.ROADS if other != road):
            d.rect(*dash, "#FFE9A8", edge=0)


def paving(d, rng, district):
    size, colour = plan.DISTRICT_SIZE, district.paving
    with d.at(*district.corner):
        d.rect(-0.3, -0.3, size + 0.6, size + 0.6, CREAM, 1, edge=0.9, ink=shade(colour, 0.3))
        d.rect(0, 0, size, size, colour, 0.8, edge=0)
        for x in range(size):
            for y in range(size):
                if rng.random() < 0.55:
                    d.rect(x + 0.1, y + 0.1, 0.8, 0.8, rng.choice((light(colour), shade(colour, 0.05))), 0.25, edge=0)


def pier(d):
    x, y, width, depth = plan.PIER
    for step in range(3, depth + 1):
        d.drum(x + width - 0.1, y + step - 0.2, -0.5, 0.12, 0.5, DARK_WOOD)
    d.drum(x + 0.15, y + depth - 0.1, -0.5, 0.12, 0.5, DARK_WOOD)
    d.box(x + width / 2, y + depth / 2, -0.14, width, depth, 0.14, WOOD)
    with d.floor():
        for step in range(1, depth * 2):
            d.line([(x, y + step / 2), (x + width, y + step / 2)], shade(WOOD, 0.2), 0.6)


def draw_ground(d):
    rng = random.Random(3)
    lawn(d, rng)
    coast(d, rng)
    with d.floor():
        streets(d)
        for district in plan.DISTRICTS.values():
            paving(d, rng, district)
    pier(d)
