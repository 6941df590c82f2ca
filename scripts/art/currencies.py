"""The currency icons. Each is drawn around the origin within 128 pixels, so that others can use it as a prop."""

from drawing import Drawing, lit
from palette import *


def coins(d):
    d.circle(0, 4, 54, "#E08A12")
    d.circle(0, -3, 53, ("#FFE477", "#FFB81F"))
    d.circle(0, -3, 38, ("#F5A312", GOLD), edge=0.6, ink="#D9820F")
    d.star(1, 1, 28, "#D9820F", edge=0.6, ink="#D9820F")
    d.star(0, -3, 28, "#FFF4B8", edge=0.6, ink="#FFF4B8")
    d.line("M-42 -18 Q-35 -39 -15 -46", WHITE, 1, 0.85)


def energy(d):
    outline = [(20, -58), (-42, 10), (-8, 12), (-20, 58), (42, -14), (8, -15)]
    d.polygon(outline, ("#FFEB80", GOLD), edge=0)
    d.polygon([(42, -14), (-20, 58), (8, -2)], ORANGE, edge=0)
    d.line("M4 -32 L-24 1", WHITE, 0.9)
    d.polygon(outline, None, edge=1.1)


def diamonds(d):
    outline = [(-32, -42), (32, -42), (58, -10), (0, 54), (-58, -10)]
    d.polygon(outline, "#3CC8F5", edge=0)
    d.polygon([(-32, -42), (-22, -10), (-58, -10)], "#A5ECFF", edge=0)
    d.polygon([(0, -42), (22, -10), (-22, -10)], "#DBF8FF", edge=0)
    d.polygon([(32, -42), (58, -10), (22, -10)], "#6ADAFB", edge=0)
    d.polygon([(-22, -10), (22, -10), (0, 54)], "#74E0FF", edge=0)
    d.polygon([(22, -10), (58, -10), (0, 54)], "#1B94DB", edge=0)
    d.polygon(outline, None)
    d.sparkle(-26, -22, 15)


def block(d, colour, length, depth, height):
    """A brick seen from above, its near top corner at the origin."""
    left, right = (-length, -length * 0.36), (depth, -depth * 0.62)
    far = (left[0] + right[0], left[1] + right[1])
    low_left, low, low_right = (left[0], left[1] + height), (0, height), (right[0], right[1] + height)
    d.polygon([left, (0, 0), low, low_left], colour, edge=0)
    d.polygon([right, (0, 0), low, low_right], shade(colour, 0.3), edge=0)
    d.polygon([left, far, right, (0, 0)], light(colour, 0.42), edge=0)
    d.polygon([left, far, right, low_right, low, low_left], None)


def timber_planks(d):
    for x, y in ((28, 36), (22, 14), (28, -8)):
        with d.at(x, y):
            block(d, WOOD, 80, 29, 15)
    d.line("M-30 -33 L4 -21 M-8 -34 L32 -20", DARK_WOOD, 0.5, 0.6)


def wooden_log(d):
    with d.at(0, 0, turn=-24):
        d.tube("M14 -20 L26 -40", DARK_WOOD, 2.6)
        d.path("M-32 -30 L40 -28 C62 -26 62 26 40 28 L-32 30Z", lit("#AC6638"))
        d.line("M0 -14 L36 -14 M10 2 L44 2 M-4 16 L24 16", shade(DARK_WOOD), 0.7)
        d.ellipse(-32, 0, 23, 30, "#FFDDA1")
        d.ellipse(-32, 0, 13, 18, None, edge=0.6, ink=WOOD)
        d.ellipse(-32, 0, 4, 6, WOOD, edge=0)


def granite_slab(d):
    with d.at(16, 10):
        block(d, "#A79DBD", 72, 40, 34)
    for x, y in ((-22, -16), (4, -22), (22, -8), (-40, 8), (-16, 22), (2, 26), (36, 14), (-8, -8)):
        d.ellipse(x, y, 3.5, 2.5, CHARCOAL, edge=0, opacity=0.45)


def bottle_of_glue(d):
    with d.at(0, 0, turn=14):
        d.path("M-9 -32 L-3 -57 L3 -57 L9 -32Z", ORANGE)
        d.rect(-30, -22, 60, 76, (WHITE, "#DDD2EA"), 16)
        d.rect(-17, -35, 34, 15, ORANGE, 4)
        d.rect(-30, 0, 60, 36, lit(BLUE))
        d.path("M0 6 C16 24 8 30 0 30 C-8 30 -16 24 0 6Z", WHITE, edge=0)


def spool_of_wire(d):
    d.ellipse(-4, 38, 44, 17, lit(STEEL))
    d.path("M-34 -34 L26 -34 L26 32 Q-4 48 -34 32Z", lit("#F08A3C"))
    for y in (-14, -2, 10, 22):
        d.line(f"M-32 {y} Q-4 {y + 14} 24 {y}", shade(ORANGE, 0.5), 0.6)
    d.tube("M27 10 C54 16 40 -14 56 -14", "#F08A3C", 0.8)
    d.ellipse(-4, -36, 44, 17, light(STEEL, 0.5))
    d.ellipse(-4, -37, 11, 4, CHARCOAL, edge=0.6)


def shard_of_glass(d):
    d.polygon([(14, -57), (42, 12), (8, 56), (-44, 30), (-24, -14)], ("#E4FDFF", "#70DCD6"))
    d.polygon([(14, -50), (38, 12), (8, 51), (16, 8)], SEA, edge=0, opacity=0.4)
    d.line("M-26 22 L0 -22 M-12 26 L0 6", WHITE, 1)
    d.polygon([(42, 34), (56, 52), (32, 54)], "#B5F2F0", edge=0.8)


def metal_bar(d):
    for x, y in ((24, 26), (18, -6)):
        with d.at(x, y):
            block(d, "#8FA6CC", 74, 32, 24)
    d.line("M-36 -33 L6 -18", WHITE, 0.9)
    d.sparkle(30, -30, 15)


def jug_of_water(d):
    d.tube("M24 -28 C62 -34 58 24 28 26", SKY, 1.6)
    body = "M-42 -50 L22 -50 C14 -20 40 -4 36 30 Q34 54 -4 54 Q-42 54 -44 30 C-46 0 -16 -24 -42 -50Z"
    d.path(body, "#E0F7FF", edge=0)
    d.path("M-34 -4 Q-18 -14 -2 -4 Q14 4 30 -4 C42 26 40 54 -4 54 C-48 54 -50 26 -34 -4Z", (WATER, BLUE), edge=0)
    d.line("M-29 12 Q-34 28 -26 38", WHITE, 1, 0.8)
    d.circle(12, 24, 5, SKY, edge=0)
    d.path(body, None)


def dye_vials(d):
    for x, y, turn, colour in ((-33, 6, -14, PINK), (33, 6, 14, BLUE), (0, 2, 0, GOLD)):
        with d.at(x, y, turn=turn):
            d.rect(-9, -52, 18, 16, WOOD, 3)
            d.rect(-15, -38, 30, 86, "#EFFAFF", 13)
            d.rect(-12, -12, 24, 57, lit(colour), 10, edge=0)
            d.line("M-6 -24 L-6 26", WHITE, 0.7, 0.8)


def sack(d, colour):
    d.path(
        "M-24 -22 C-60 10 -56 54 0 54 C56 54 60 10 24 -22 L34 -46 Q16 -38 10 -50 Q-4 -38 -14 -50 L-34 -44Z", lit(colour)
    )
    d.tube("M-25 -22 Q0 -15 25 -22", RED, 1)


def bag_of_seeds(d):
    sack(d, "#E8BC7A")
    d.line("M0 42 L0 18", LEAF, 1)
    d.path("M0 24 Q-28 28 -26 4 Q-2 0 0 24 Q0 -4 26 -2 Q28 22 0 24Z", GREEN, edge=0.6)


def bolt_of_cloth(d):
    with d.at(0, 0, turn=-16):
        d.path("M-38 0 L44 0 L48 44 L32 37 L18 46 L4 38 L-10 46 L-24 38 L-36 44Z", shade(PINK, 0.12))
        d.path("M-38 -36 L40 -36 C58 -34 58 12 40 14 L-38 14Z", lit("#FF5FA6"))
        for x, y in ((-8, -22), (10, -4), (26, -22), (40, -4), (-12, 28), (26, 26)):
            d.circle(x, y, 5, CREAM, edge=0)
        d.ellipse(-38, -11, 16, 25, ROSE)
        d.line("M-38 -11 C-30 -8 -32 4 -39 3 C-48 0 -47 -24 -37 -25", shade(PINK), 0.6)


def present(d):
    for _ in d.both_sides():
        d.path("M0 -26 C10 -66 54 -54 32 -28Z", lit(GOLD))
    d.rect(-42, -8, 84, 62, lit(PINK), 7)
    d.rect(-50, -28, 100, 26, light(PINK, 0.25), 7)
    d.rect(-10, -28, 20, 82, lit(GOLD), edge=0.8)


def food_bag(d):
    d.tube("M14 0 L32 -46", "#F2B45E", 4.2)
    d.line("M22 -38 L32 -33 M17 -26 L27 -21", CREAM, 0.7)
    d.puffs([(-26, -30, 15), (-12, -40, 14)], GREEN)
    d.ball(-2, -18, 17, RED)
    d.path("M-42 -14 L-28 -8 L-14 -14 L0 -8 L14 -14 L28 -8 L42 -14 L37 55 L-37 55Z", lit("#E3AC68"))
    d.path("M0 38 C-34 16 -10 2 0 16 C10 2 34 16 0 38Z", CREAM, edge=0)


def dice(d):
    for x, y, turn, colour, pip, pips in ((22, -20, 18, RED, WHITE, (-1, 1)), (-18, 18, -12, CREAM, INK, (-1, 0, 1))):
        with d.at(x, y, turn=turn):
            d.rect(-31, -31, 62, 64, shade(colour), 13)
            d.rect(-28, -28, 53, 52, colour, 11, edge=0)
            for step in pips:
                d.circle(step * 14 - 1, step * 14 - 2, 6, pip, edge=0)
                d.circle(-step * 14 - 1, step * 14 - 2, 6, pip, edge=0)


def cocktail(d):
    d.tube("M-4 -10 L-20 -52 L-36 -56", MINT, 0.9)
    d.circle(34, -36, 19, ORANGE)
    d.star(34, -36, 13, "#FFE9A0", tips=8, edge=0)
    d.path("M-4 12 L-4 44 L-26 55 L26 55 L4 44 L4 12Z", "#E0F7FF")
    d.path("M-46 -32 L46 -32 Q30 8 0 18 Q-30 8 -46 -32Z", (GOLD, PINK))
    d.line("M-32 -22 Q-24 -4 -12 4", WHITE, 0.9, 0.8)


def wine(d):
    d.path("M-26 -56 L-10 -56 L-10 -26 Q6 -18 6 0 L6 54 L-42 54 L-42 0 Q-42 -18 -26 -26Z", lit("#8E2A6B"))
    d.rect(-27, -57, 18, 17, GOLD, 2)
    d.rect(-42, 6, 48, 30, CREAM, edge=0.8)
    d.circle(-18, 21, 7, VIOLET, edge=0)
    d.path("M28 26 L28 48 L16 55 L48 55 L36 48 L36 26Z", "#E0F7FF", edge=0.8)
    d.path("M14 -16 L50 -16 C60 18 44 28 32 28 C20 28 4 18 14 -16Z", "#E0F7FF")
    d.path("M15 2 L49 2 C48 32 16 32 15 2Z", "#C22F6E", edge=0)


def toolbox(d):
    d.tube("M-20 -20 L-18 -40 L18 -40 L20 -20", STEEL, 1.4)
    d.rect(-52, -8, 104, 56, lit(shade(RED, 0.1)), 8)
    d.rect(-56, -24, 112, 30, lit(RED), 9)
    d.line("M-44 -15 L-8 -15", WHITE, 0.8, 0.6)
    for x in (-36, 20):
        d.rect(x, -3, 16, 20, GOLD, 3, edge=0.8)


def music_notes(d):
    d.path("M-24 -38 L48 -55 L48 26 L36 26 L36 -26 L-12 -15 L-12 38 L-24 38Z", lit(VIOLET))
    d.ball(-32, 36, 20, VIOLET)
    d.ball(28, 24, 20, VIOLET)
    d.line("M-15 -31 L24 -40", WHITE, 0.7, 0.7)


def balloons(d):
    for x, y, colour in ((-30, -14, BLUE), (30, -16, GOLD), (0, -28, RED)):
        d.line(f"M{x} {y + 26} Q{x / 3} 34 0 58", INK, 0.6)
        d.polygon([(x, y + 22), (x - 6, y + 34), (x + 6, y + 34)], colour, edge=0.7)
        d.ellipse(x, y, 25, 29, lit(colour))
        d.line(f"M{x - 15} {y - 6} Q{x - 13} {y - 17} {x - 4} {y - 20}", WHITE, 0.9, 0.8)


def fireworks(d):
    d.star(-34, -32, 20, GOLD, edge=0.7)
    d.star(40, 36, 14, PINK, edge=0.7)
    with d.at(4, -2, turn=38):
        d.tube("M0 26 L0 64", WOOD, 1)
        d.rect(-17, -26, 34, 60, CREAM, 3)
        for y in (-12, 12):
            d.polygon([(-15, y), (15, y - 9), (15, y + 4), (-15, y + 13)], RED, edge=0)
        d.polygon([(-27, -24), (0, -62), (27, -24)], lit(BLUE))


def carps(d):
    with d.at(0, 0, turn=-18):
        d.path("M24 0 Q40 -30 58 -28 Q46 0 58 28 Q40 30 24 0Z", lit(CORAL))
        d.path("M-20 -24 Q0 -52 20 -16Z", CORAL)
        d.path("M-57 2 C-44 -40 16 -34 36 0 C16 34 -42 40 -57 2Z", (ORANGE, "#FFE2B0"))
        d.line("M-24 -16 Q-14 0 -24 18 M-2 -14 Q5 -7 -2 0 M12 -7 Q19 0 12 7", shade(ORANGE, 0.35), 0.6)
        d.path("M-12 12 Q10 14 4 38 Q-14 32 -12 12Z", CORAL, edge=0.8)
        d.circle(-38, -4, 7, WHITE, edge=0.5)
        d.circle(-39, -4, 3.5, INK, edge=0)


def supplies(d):
    d.polygon([(-50, -26), (-32, -48), (52, -48), (34, -26)], light(WOOD, 0.45))
    d.polygon([(34, -26), (52, -48), (52, 28), (34, 52)], shade(WOOD, 0.3))
    d.rect(-50, -26, 84, 78, lit(WOOD))
    d.rect(-38, -14, 60, 54, shade(WOOD, 0.18), edge=0.6)
    d.circle(-8, 13, 21, SEA, edge=0.7)
    d.star(-8, 13, 15, CREAM, edge=0)


ICONS = {
    "Coins": coins,
    "Energy": energy,
    "Diamonds": diamonds,
    "TimberPlanks": timber_planks,
    "WoodenLog": wooden_log,
    "GraniteSlab": granite_slab,
    "BottleOfGlue": bottle_of_glue,
    "SpoolOfWire": spool_of_wire,
    "ShardOfGlass": shard_of_glass,
    "MetalBar": metal_bar,
    "JugOfWater": jug_of_water,
    "DyeVials": dye_vials,
    "BagOfSeeds": bag_of_seeds,
    "BoltOfCloth": bolt_of_cloth,
    "Present": present,
    "FoodBag": food_bag,
    "Dice": dice,
    "Cocktail": cocktail,
    "Wine": wine,
    "Toolbox": toolbox,
    "MusicNotes": music_notes,
    "Balloons": balloons,
    "Fireworks": fireworks,
    "Carps": carps,
    "Supplies": supplies,
}


def main():
    for name, draw in ICONS.items():
        d = Drawing()
        draw(d)
        d.save(f"Currencies/{name}", (-64, -64, 128, 128))


if __name__ == "__main__":
    main()
