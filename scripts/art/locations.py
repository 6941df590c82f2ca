"""Draws an icon for each room and district, as build mode and the catalog name the place of an item: Locations/."""

from drawing import Drawing
from palette import *

GLOW = mix(GOLD, WHITE, 0.55)


def entrance(d):
    d.path("M28 118 L28 52 C28 20 100 20 100 52 L100 118Z", light(PLUM, 0.35))
    d.path("M42 118 L42 58 C42 34 86 34 86 58 L86 118Z", WOOD)
    d.line("M64 40 L64 118", DARK_WOOD, 0.8)
    d.circle(76, 84, 5, GOLD, edge=0.7)
    d.rect(18, 112, 92, 10, SAND, 4)


def bingohall(d):
    d.circle(64, 64, 50, BLUE)
    d.circle(64, 64, 30, WHITE, edge=0.85)
    d.line("M56 48 L56 80 L68 80 C78 80 78 64 68 64 L56 64 M56 48 L66 48 C75 48 75 64 66 64", INK, 1.1)
    d.line("M34 40 C40 28 52 20 64 20", light(BLUE, 0.6), 0.85)


def lounge(d):
    d.rect(14, 54, 100, 46, CORAL, 18)
    d.rect(30, 34, 68, 36, light(CORAL, 0.25), 14)
    d.rect(24, 70, 80, 20, shade(CORAL, 0.1), 8, edge=0.7)
    d.line("M26 100 L26 114 M102 100 L102 114", DARK_WOOD, 1.4)


def cafeteria(d):
    d.path("M26 50 L94 50 L88 104 C86 114 34 114 32 104Z", WHITE)
    d.path("M94 60 C118 60 118 92 90 90", None, edge=1.4)
    d.rect(26, 46, 68, 10, ORANGE, 4)
    d.line("M46 36 C40 26 52 22 46 12 M66 36 C60 26 72 22 66 12", light(STONE, 0.3), 1)
    d.line("M40 72 L80 72", SAND, 1.1)


def yard(d):
    d.rect(56, 82, 16, 36, DARK_WOOD, 5)
    d.puffs([(64, 44, 30), (40, 64, 24), (88, 64, 24), (64, 70, 26)], LEAF)
    d.circle(46, 50, 6, light(LEAF, 0.5), edge=0)
    d.rect(22, 112, 84, 8, GREEN, 4, edge=0.8)


def trophy(d):
    d.path("M34 20 L94 20 L94 44 C94 72 76 84 64 84 C52 84 34 72 34 44Z", GOLD)
    d.path("M34 30 C10 30 14 62 38 60 M94 30 C118 30 114 62 90 60", None, edge=1.4)
    d.rect(56, 84, 16, 14, shade(GOLD), 0)
    d.rect(38, 98, 52, 18, DARK_WOOD, 6)
    d.star(64, 44, 14, WHITE, edge=0)


def leisure(d):
    d.circle(64, 64, 48, INK, edge=0)
    d.circle(64, 64, 46, mix(INK, VIOLET, 0.3), edge=0.6)
    d.circle(64, 64, 20, WHITE, edge=0.7)
    d.circle(64, 57, 6, None, edge=1.1)
    d.circle(64, 71, 7, None, edge=1.1)
    d.line("M40 38 C46 30 54 26 62 24", light(VIOLET, 0.4), 0.85)


def terrace(d):
    d.path("M14 58 C14 20 114 20 114 58 C98 50 80 50 64 58 C48 50 30 50 14 58Z", RED)
    d.path("M64 22 C56 30 52 44 52 56 C56 54 60 54 64 58 C68 54 72 54 76 56 C76 44 72 30 64 22Z", WHITE, edge=0)
    d.line("M64 56 L64 116", DARK_WOOD, 1.6)
    d.rect(36, 112, 56, 8, SAND, 4)


def party(d):
    d.ellipse(48, 48, 26, 32, PINK)
    d.ellipse(84, 58, 24, 30, GOLD)
    d.line("M48 80 C52 96 44 104 56 120 M84 88 C80 100 90 108 80 120", INK, 0.9)
    d.line("M36 32 C40 26 46 24 50 24", light(PINK, 0.6), 0.85)
    d.sparkle(104, 22, 12, GOLD)


def victorygarden(d):
    d.line("M64 116 L64 64", LEAF, 2.2)
    d.path("M64 92 C44 92 32 80 30 68 C44 68 58 76 64 92Z", GREEN)
    for turn in range(0, 360, 60):
        with d.at(64, 46, turn=turn):
            d.ellipse(0, -18, 11, 16, ROSE)
    d.circle(64, 46, 12, GOLD)


def parking(d):
    d.rect(18, 18, 92, 92, BLUE, 24)
    d.tube("M50 96 L50 36 L70 36 C90 36 90 66 70 66 L50 66", WHITE, 1.8)


def casino(d):
    with d.at(50, 70, turn=-14):
        d.rect(-28, -28, 56, 56, WHITE, 12)
        for x, y in ((-12, -12), (12, 12), (0, 0)):
            d.circle(x, y, 5.5, RED, edge=0)
    with d.at(88, 50, turn=16):
        d.rect(-22, -22, 44, 44, RED, 10)
        for x, y in ((-9, -9), (9, 9)):
            d.circle(x, y, 5, WHITE, edge=0)


def cottage(d):
    d.rect(28, 58, 72, 56, light(WOOD, 0.2), 6)
    d.path("M14 64 L64 20 L114 64Z", RED)
    d.rect(54, 80, 20, 34, DARK_WOOD, 4)
    d.rect(36, 72, 14, 14, SKY, 3, edge=0.7)
    d.rect(80, 36, 12, 18, STONE, 2)


def clubhouse(d):
    d.rect(20, 56, 88, 58, light(PLUM, 0.5), 6)
    d.path("M10 62 L64 24 L118 62Z", PLUM)
    d.line("M64 24 L64 6", INK, 0.9)
    d.path("M64 6 L86 12 L64 18Z", GOLD, edge=0.8)
    d.rect(52, 80, 24, 34, GOLD, 6)
    d.rect(30, 70, 14, 14, SKY, 3, edge=0.7)
    d.rect(84, 70, 14, 14, SKY, 3, edge=0.7)


def props(d):
    d.line("M64 116 L64 40", CHARCOAL, 1.6)
    d.rect(48, 20, 32, 28, GLOW, 8)
    d.path("M44 24 L84 24 L72 12 L56 12Z", CHARCOAL)
    d.rect(44, 112, 40, 8, CHARCOAL, 3)


def town(d):
    d.path("M14 50 L64 16 L114 50Z", light(STONE, 0.4))
    d.rect(20, 50, 88, 10, STONE, 2)
    for x in (30, 52, 76, 98):
        d.rect(x - 6, 60, 12, 44, WHITE, 2)
    d.rect(14, 104, 100, 12, STONE, 3)
    d.circle(64, 38, 7, GOLD, edge=0.7)


def market(d):
    d.rect(20, 60, 88, 52, light(WOOD, 0.3), 4)
    for index, x in enumerate(range(14, 114, 20)):
        d.path(f"M{x} 36 L{x + 20} 36 L{x + 20} 60 C{x + 20} 70 {x} 70 {x} 60Z", RED if index % 2 == 0 else WHITE)
    d.circle(44, 96, 10, RED)
    d.circle(62, 98, 10, GREEN)
    d.circle(82, 96, 10, ORANGE)


def plaza(d):
    d.ellipse(64, 98, 50, 18, STONE)
    d.ellipse(64, 94, 40, 12, WATER, edge=0.7)
    d.rect(58, 52, 12, 42, STONE, 3)
    d.line("M64 50 C50 36 40 46 36 60 M64 50 C78 36 88 46 92 60 M64 50 L64 24", WATER, 1.4)


def mainstreet(d):
    d.path("M40 118 L56 20 L72 20 L88 118Z", CHARCOAL)
    d.line("M64 30 L64 44 M64 58 L64 74 M64 88 L64 110", WHITE, 1)
    d.rect(96, 30, 8, 84, NAVY, 3)
    d.circle(100, 28, 10, GLOW)


def mansion(d):
    d.rect(14, 52, 100, 62, light(ROSE, 0.4), 4)
    d.path("M8 56 L64 22 L120 56Z", VIOLET)
    for x in (28, 48, 80, 100):
        d.rect(x - 6, 66, 12, 16, SKY, 3, edge=0.7)
    d.path("M52 114 L52 90 C52 78 76 78 76 90 L76 114Z", DARK_WOOD)
    d.circle(64, 42, 7, GOLD, edge=0.7)


def pethotel(d):
    d.ellipse(64, 86, 28, 24, ORANGE)
    for x, y in ((34, 52), (52, 36), (76, 36), (94, 52)):
        d.ellipse(x, y, 11, 14, ORANGE)
    d.ellipse(58, 80, 8, 5, light(ORANGE, 0.5), edge=0)


ICONS = (entrance, bingohall, lounge, cafeteria, yard, trophy, leisure, terrace, party, victorygarden, parking, casino,
         cottage, clubhouse, props, town, market, plaza, mainstreet, mansion, pethotel)


def main():
    for draw in ICONS:
        d = Drawing(pen=7)
        draw(d)
        d.save(f"Locations/{draw.__name__}", (0, 0, 128, 128))


if __name__ == "__main__":
    main()
