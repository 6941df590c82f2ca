#!/usr/bin/env python3
"""Draws the kit's icons, its sparkle and the dusk backdrop."""
import random

from drawing import *

ICONS = {
    "close": [stroke("M36 36L92 92M92 36L36 92")],
    "check": [stroke("M24 68L52 96L104 34", GO)],
    "plus": [stroke("M64 26V102M26 64H102")],
    "left": [stroke("M80 24L40 64L80 104")],
    "right": [stroke("M48 24L88 64L48 104")],
    "menu": [stroke("M26 30H102M26 64H102M26 98H102", width=13)],
    "info": [stroke("M64 60V104"), shape(circle(64, 24, 14), WHITE)],
    "gear": [shape(star(64, 64, (56, 56, 41, 41), 8), WHITE), shape(circle(64, 64, 17), highlight(PLUM))],
    "home": [shape("M26 60V112H102V60L64 26z", WHITE), stroke("M16 62L64 18L112 62", DANGER, 11),
             shape(box(52, 74, 24, 38, 4), GOLD, 6)],
    "lock": [stroke("M42 58V42a22 22 0 0 1 44 0V58", CREAM, 9), shape(box(22, 54, 84, 62, 14), GOLD),
             line("M34 68h18", highlight(GOLD), 6), fill(circle(64, 80, 9), INK), line("M64 82v17", INK, 8)],
    "star": [shape(star(64, 68, (58, 29), 5), GOLD), fill("M64 68L94 108L64 93L34 108z", shade(GOLD)),
             line("M61 34L54 50L32 54", highlight(GOLD), 6)],
    "clock": [shape(circle(64, 64, 54), ACTION), shape(circle(64, 64, 39), CREAM, 5), line("M64 40V66L82 76", INK, 8)],
    "mail": [shape(box(10, 26, 108, 78, 12), CREAM), shape("M14 32L64 74L114 32z", BED, 6),
             shape(circle(64, 72, 12), DANGER, 5)],
    "gift": [shape(box(22, 58, 84, 58, 8), shade(DAUB)), shape(box(14, 40, 100, 26, 8), DAUB),
             shape(box(54, 40, 20, 76), GOLD, 6), shape("M64 40C20 44 28-6 64 38C100-6 108 44 64 40z", GOLD, 6)],
    "coin": [shape(circle(64, 64, 56), GOLD), fill(circle(64, 64, 41), mix(GOLD, DANGER, 0.25)),
             fill(circle(66, 66, 37), mix(GOLD, DANGER, 0.1)), fill(star(65, 67, (28, 13), 5), highlight(GOLD)),
             line("M22 48A46 46 0 0 1 48 21", WHITE, 6)],
    "gem": [shape("M34 18H94L120 52L64 116L8 52z", "#3CC8F5"), fill("M64 110L84 52H115z", ACTION),
            fill("M44 52L64 22L84 52zM13 52L36 22L44 52z", highlight("#3CC8F5")), fill("M44 52H84L64 110z", "#7BDCFA")],
    "bolt": [shape("M78 8L24 72H56L46 120L104 52H70z", GOLD), fill("M70 56H96L53 106L62 68z", mix(GOLD, DANGER, 0.25)),
             line("M62 38L42 62", highlight(GOLD), 5)],
}

WIDTH, HEIGHT, SHORE = 2560, 1440, 1130


def skyline(rng, color, tallest, lit):
    parts, x = [], -40
    while x < WIDTH:
        width, height = rng.randint(110, 210), rng.randint(tallest // 3, tallest)
        top = SHORE - height
        roof = rng.choice(["", f"M{x - 10} {top + 1}l{width / 2 + 10} {-width // 3}l{width / 2 + 10} {width // 3}z",
                           f"M{x} {top + 1}a{width / 2} {width / 2.4:.0f} 0 0 1 {width} 0z"])
        parts.append(fill(box(x, top, width, height) + roof, color))
        for row in range(top + 28, SHORE - 50, 66) if lit else ():
            for column in range(x + 24, x + width - 40, 52):
                if rng.random() < 0.4:
                    parts.append(fill(box(column, row, 26, 36, 7), highlight(GOLD), rng.uniform(0.6, 0.95)))
        x += width + rng.randint(-12, 46)
    return parts


def backdrop():
    rng = random.Random(7)
    parts = [gradient("sky", NIGHT, mix(NIGHT, DUSK, 0.45), DUSK, SUNSET), gradient("sea", SEA, mix(SEA, INK, 0.55)),
             fill(box(0, 0, WIDTH, SHORE), "url(#sky)")]
    for _ in range(70):
        size = rng.randint(5, 15)
        parts.append(fill(star(rng.randint(0, WIDTH), rng.randint(0, 700), (size, size / 3), 4), CREAM, rng.uniform(0.2, 0.7)))
    parts += [fill(circle(1280, 1020, radius), highlight(GOLD), opacity) for radius, opacity in ((330, 0.1), (250, 0.16), (180, 0.85))]
    parts += skyline(rng, mix(DUSK, SUNSET, 0.3), 270, lit=False) + skyline(rng, mix(DUSK, NIGHT, 0.4), 190, lit=True)
    parts += [fill(box(0, SHORE, WIDTH, HEIGHT - SHORE), "url(#sea)"), fill(box(0, SHORE - 4, WIDTH, 12), highlight(SEA))]
    for _ in range(46):
        ripple = box(rng.randint(0, WIDTH), rng.randint(SHORE + 26, HEIGHT), rng.randint(50, 170), 8, 4)
        parts.append(fill(ripple, highlight(SEA), rng.uniform(0.12, 0.35)))
    return parts


if __name__ == "__main__":
    for name, icon in ICONS.items():
        save(f"Icons/{name}", icon)
    save("Effects/sparkle", [fill(star(64, 64, (62, 16), 4), GOLD), fill(star(64, 64, (38, 10), 4), WHITE)])
    save("Backdrop/dusk", backdrop(), WIDTH, HEIGHT)
