"""Draws the kit's icons, its sparkle and the dusk backdrop."""

import random

import currencies
from drawing import Drawing, around
from palette import *

NIGHT, DUSK, SUNSET = "#47206B", "#A2418F", "#FF9A76"
GLOW = mix(GOLD, WHITE, 0.55)
WIDTH, HEIGHT, SHORE = 2560, 1440, 1130
STROKES = {
    "close": ("M36 36 L92 92 M92 36 L36 92", WHITE, 2.6),
    "check": ("M24 68 L52 96 L104 34", GREEN, 2.6),
    "plus": ("M64 26 L64 102 M26 64 L102 64", WHITE, 2.6),
    "left": ("M80 24 L40 64 L80 104", WHITE, 2.6),
    "right": ("M48 24 L88 64 L48 104", WHITE, 2.6),
    "menu": ("M26 30 L102 30 M26 64 L102 64 M26 98 L102 98", WHITE, 1.9),
}
BORROWED = {"gift": currencies.present, "coin": currencies.coins, "gem": currencies.diamonds, "bolt": currencies.energy}


def info(d):
    d.tube("M64 60 L64 104", WHITE, 2.6)
    d.circle(64, 24, 14, WHITE)


def gear(d):
    tips, roots = around(32, 56, -5.6), around(32, 41, -5.6)
    with d.at(64, 64):
        d.polygon([(tips if index % 4 < 2 else roots)[index] for index in range(32)], WHITE)
        d.circle(0, 0, 17, light(PLUM, 0.55))


def home(d):
    d.path("M26 60 L26 112 L102 112 L102 60 L64 26Z", WHITE)
    d.tube("M16 62 L64 18 L112 62", RED, 1.6)
    d.rect(52, 74, 24, 38, GOLD, 4, edge=0.85)


def lock(d):
    d.tube("M42 58 L42 42 C42 13 86 13 86 42 L86 58", CREAM, 1.3)
    d.rect(22, 54, 84, 62, GOLD, 16)
    d.line("M34 68 L50 68", GLOW, 0.85)
    d.circle(64, 80, 9, INK, edge=0)
    d.line("M64 82 L64 99", INK, 1.15)


def star(d):
    d.star(64, 68, 58, GOLD)
    d.path("M64 68 L94 108 L64 93 L34 108Z", shade(GOLD), edge=0)
    d.line("M61 34 L54 50 L32 54", GLOW, 0.85)


def compass(d):
    """A compass rose: the needle's north in red, over a cream face in a gold ring."""
    d.circle(64, 64, 56, GOLD)
    d.circle(64, 64, 43, CREAM, edge=0.7)
    for angle in (45, 135, 225, 315):
        with d.at(64, 64, turn=angle):
            d.line("M0 -36 L0 -30", shade(SAND, 0.4), 0.8)
    d.polygon([(64, 24), (77, 64), (51, 64)], RED, edge=0.8)
    d.polygon([(64, 104), (51, 64), (77, 64)], light(PLUM, 0.45), edge=0.8)
    d.circle(64, 64, 7, INK, edge=0)


def clock(d):
    d.circle(64, 64, 54, BLUE)
    d.circle(64, 64, 39, CREAM, edge=0.7)
    d.line("M64 40 L64 66 L82 76", INK, 1.15)


def mail(d):
    d.rect(10, 26, 108, 78, CREAM, 14)
    d.path("M14 32 L64 74 L114 32Z", SAND, edge=0.85)
    d.circle(64, 72, 12, RED, edge=0.7)


def warning(d):
    d.path("M64 12 C70 12 73 16 76 21 L118 98 C122 107 117 115 107 115 L21 115 C11 115 6 107 10 98 L52 21 C55 16 58 12 64 12Z", GOLD)
    d.line("M56 34 L34 76", GLOW, 0.85)
    d.line("M64 48 L64 78", INK, 1.7)
    d.circle(64, 98, 7, INK, edge=0)


def heart(d):
    d.path("M64 114 C20 84 10 64 10 45 C10 12 52 6 64 36 C76 6 118 12 118 45 C118 64 108 84 64 114Z", RED)
    d.path("M64 104 C96 82 109 66 110 46 C100 70 84 86 64 104Z", shade(RED), edge=0)
    d.line("M25 48 C25 36 32 30 41 31", light(RED, 0.6), 0.85)


def bag(d):
    d.tube("M46 40 C46 12 82 12 82 40", SAND, 1.1)
    d.rect(18, 36, 92, 80, GOLD, 24)
    d.path("M18 60 C18 44 26 36 42 36 L86 36 C102 36 110 44 110 60 C96 82 32 82 18 60Z", RED)
    d.rect(54, 64, 20, 26, CREAM, 7, edge=0.7)
    d.line("M32 50 L48 48", light(RED, 0.6), 0.85)


def ring(d):
    """White, to be tinted and filled round."""
    d.circle(64, 64, 55, None, edge=2.3, ink=WHITE)


def signal(d):
    d.tube("M16 50 C42 20 86 20 112 50", WHITE, 1.7)
    d.tube("M38 76 C52 59 76 59 90 76", WHITE, 1.7)
    d.circle(64, 102, 13, GOLD)


def eye(d):
    d.path("M8 64 C30 26 98 26 120 64 C98 102 30 102 8 64Z", WHITE)
    d.circle(64, 64, 24, BLUE, edge=0.85)
    d.circle(64, 64, 11, INK, edge=0)
    d.circle(56, 56, 5, WHITE, edge=0)


def eyeshut(d):
    d.tube("M12 56 C34 90 94 90 116 56", WHITE, 1.6)
    d.line("M36 80 L26 100 M64 88 L64 110 M92 80 L102 100", INK, 1.3)


def guest(d):
    d.path("M18 118 C18 82 38 72 64 72 C90 72 110 82 110 118Z", BLUE)
    d.path("M88 78 C104 86 110 98 110 118 L88 118Z", shade(BLUE), edge=0)
    d.circle(64, 44, 28, "#F6C7A0")
    d.path("M36 42 C36 14 92 14 92 42 C80 34 52 30 36 42Z", ORANGE)


def key(d):
    d.circle(40, 64, 28, GOLD)
    d.circle(40, 64, 11, PLUM, edge=0.85)
    d.path("M64 56 L118 56 L118 72 L108 72 L108 86 L94 86 L94 72 L64 72Z", GOLD)
    d.line("M26 50 C30 44 36 42 42 42", light(GOLD, 0.6), 0.85)


def facebook(d):
    d.rect(10, 10, 108, 108, "#3B5CC4", 26)
    d.path("M70 118 L70 76 L56 76 L56 60 L70 60 L70 48 C70 34 78 26 92 26 L102 26 L102 42 L94 42 C88 42 86 45 86 50 L86 60 L102 60 L99 76 L86 76 L86 118Z", WHITE)


def apple(d):
    d.path("M64 42 C52 30 18 30 18 70 C18 100 40 122 54 118 C60 116 68 116 74 118 C88 122 110 100 110 70 C110 30 76 30 64 42Z", RED)
    d.path("M96 56 C106 72 102 98 82 112 C98 96 100 76 96 56Z", shade(RED), edge=0)
    d.path("M64 40 C62 26 70 14 84 10 C86 24 78 36 64 40Z", GREEN)
    d.line("M34 58 C36 50 42 46 50 46", light(RED, 0.6), 0.85)


def scroll(d):
    d.rect(22, 14, 84, 100, CREAM, 12)
    d.line("M38 40 L90 40 M38 60 L90 60 M38 80 L74 80", SAND, 1.3)
    d.circle(88, 96, 14, PINK, edge=0.85)


def newcomer(d):
    guest(d)
    d.circle(100, 96, 24, GREEN)
    d.line("M100 84 L100 108 M88 96 L112 96", WHITE, 1.2)


def book(d):
    """The catalog: a plum book with a gold frame, its pages at the edge and a ribbon to mark a page."""
    d.rect(26, 18, 88, 98, SAND, 12)
    d.line("M108 30 L108 106", CREAM, 0.9)
    d.rect(14, 10, 88, 98, PLUM, 12)
    d.path("M14 22 C14 14 20 10 28 10 L34 10 L34 108 L28 108 C20 108 14 104 14 96Z", shade(PLUM), edge=0)
    d.rect(44, 26, 44, 36, GOLD, 8, edge=0.8)
    d.star(66, 45, 13, WHITE)
    d.line("M44 76 L88 76 M44 88 L78 88", light(PLUM, 0.5), 0.9)
    d.path("M82 100 L82 124 L91 116 L100 124 L100 100Z", RED, edge=0.8)
    d.line("M40 16 L96 16", light(PLUM, 0.45), 0.8)


def empty(d):
    """The empty choice: nothing stands on the spot."""
    d.ellipse(64, 100, 48, 16, SAND, edge=0.85)
    d.circle(64, 54, 38, None, edge=3.2)
    d.circle(64, 54, 38, None, edge=1.9, ink=CREAM)
    d.tube("M38 80 L90 28", CREAM, 1.2)


def build(d):
    """A hammer over a plank, for building and placing."""
    d.rect(14, 92, 100, 22, WOOD, 6)
    d.line("M24 103 L60 103", light(WOOD, 0.5), 0.8)
    with d.at(64, 64, turn=-40):
        d.rect(-8, -18, 16, 74, DARK_WOOD, 7)
        d.rect(-34, -46, 68, 32, STEEL, 9)
        d.line("M-26 -38 L4 -38", light(STEEL, 0.6), 0.85)


def sparkle(d):
    d.sparkle(64, 64, 62, GOLD)
    d.sparkle(64, 64, 38)


def rays(d):
    """A burst of light, which fades outwards in steps."""
    for radius in range(60, 257, 14):
        edges = list(around(24, radius))
        for left, right in zip(edges[::2], edges[1::2]):
            d.polygon([(0, 0), left, right], GLOW, edge=0, opacity=0.055)


def bar(d):
    """White, to be tinted and filled."""
    d.rect(0, 0, 280, 32, WHITE, radius=16, edge=0)


def skyline(d, rng, colour, tallest, windows, left=0, right=WIDTH):
    """A row of houses along the shore, from a little before `left` to at least `right`."""
    x = left - 40
    while x < right:
        width, height = rng.randint(110, 210), rng.randint(tallest // 3, tallest)
        top, roof = SHORE - height, rng.choice(("flat", "pitched", "dome"))
        d.rect(x, top, width, height, colour, edge=0)
        if roof == "pitched":
            d.polygon([(x - 10, top + 1), (x + width / 2, top - width / 3), (x + width + 10, top + 1)], colour, edge=0)
        elif roof == "dome":
            d.ellipse(x + width / 2, top, width / 2, width / 2.4, colour, edge=0)
        for row in range(top + 28, SHORE - 50, 66) if windows else ():
            for column in range(x + 24, x + width - 40, 52):
                if rng.random() < 0.4:
                    d.rect(column, row, 26, 36, GLOW, 8, edge=0, opacity=rng.randint(60, 95) / 100)
        x += width + rng.randint(-12, 46)


def backdrop(d):
    rng = random.Random(7)
    d.rect(0, 0, WIDTH, SHORE, (NIGHT, mix(NIGHT, DUSK, 0.45), DUSK, SUNSET), edge=0)
    for _ in range(70):
        size, x, y = rng.randint(5, 15), rng.randint(0, WIDTH), rng.randint(0, 700)
        d.star(x, y, size, CREAM, tips=4, waist=0.33, edge=0, opacity=rng.randint(20, 70) / 100)
    for radius, opacity in ((330, 0.1), (250, 0.16), (180, 0.85)):
        d.circle(1280, 1020, radius, GLOW, edge=0, opacity=opacity)
    skyline(d, rng, mix(DUSK, SUNSET, 0.3), 270, windows=False)
    skyline(d, rng, mix(DUSK, NIGHT, 0.4), 190, windows=True)
    d.rect(0, SHORE, WIDTH, HEIGHT - SHORE, (SEA, mix(SEA, INK, 0.55)), edge=0)
    foam = light(SEA, 0.55)
    d.rect(0, SHORE - 4, WIDTH, 12, foam, edge=0)
    for _ in range(46):
        x, y = rng.randint(0, WIDTH), rng.randint(SHORE + 26, HEIGHT)
        d.rect(x, y, rng.randint(50, 170), 8, foam, 4, edge=0, opacity=rng.randint(12, 35) / 100)


def save(address, draw, frame=(0, 0, 128, 128)):
    d = Drawing(pen=7)
    draw(d)
    d.save(address, frame)


def main():
    for name, stroke in STROKES.items():
        save(f"Icons/{name}", lambda d: d.tube(*stroke))
    for draw in (info, gear, home, lock, star, clock, compass, mail, warning, heart, bag, ring, signal, eye, eyeshut, guest,
                 key, facebook, apple, scroll, newcomer, empty, build, book):
        save(f"Icons/{draw.__name__}", draw)
    for name, draw in BORROWED.items():
        save(f"Icons/{name}", draw, (-64, -64, 128, 128))
    save("Effects/sparkle", sparkle)
    save("Effects/rays", rays, (-256, -256, 512, 512))
    save("Effects/bar", bar, (0, 0, 280, 32))
    save("Backdrop/dusk", backdrop, (0, 0, WIDTH, HEIGHT))


if __name__ == "__main__":
    main()
