"""The townspeople's poses and portraits, and the avatars of players and bots."""

import random
import subprocess
from dataclasses import replace

import currencies
from drawing import ROOT, SPRITES, Drawing, lit
from figure import BROWN, DEEP, FAIR, PEACH, SOLES, TAN, Person, draw_person
from palette import *

POSE_FRAME = (-310, -280, 620, 880)
PORTRAIT_FRAME = (-210, -205, 420, 420)


def piggy_bank(d):
    with d.at(0, -52, 0.36, pen_scale=0.7):
        currencies.coins(d)
    d.tube("M-26 36 L-26 50 M22 36 L22 50", ROSE, 2.6)
    d.ellipse(0, 6, 54, 42, lit(ROSE))
    d.path("M14 -28 L34 -48 L40 -18Z", ROSE)
    d.ellipse(52, 10, 13, 16, mix(ROSE, PINK, 0.4))
    d.circle(28, -4, 5, INK, edge=0)
    d.line("M-20 -24 L2 -26")


def cupcake(d):
    d.path("M-38 8 L38 8 L28 54 L-28 54Z", lit(SEA))
    d.line("M-16 16 L-13 48 M16 16 L13 48 M0 16 L0 48", MINT, 0.6)
    d.puffs([(-26, 0, 18), (0, 2, 20), (26, 0, 18), (-12, -20, 18), (12, -20, 18)], ROSE)
    d.ball(0, -44, 12, RED)


def teacup(d):
    d.line("M-12 -14 Q-24 -28 -12 -40 M12 -14 Q0 -32 14 -50", STONE, 1.2)
    d.ellipse(0, 48, 52, 10, CREAM)
    d.tube("M34 8 C64 2 58 36 28 34", CREAM, 1)
    d.path("M-40 -2 L40 -2 Q38 46 0 46 Q-38 46 -40 -2Z", lit(CREAM))
    d.star(0, 20, 13, PINK, waist=0.6, edge=0)


def bingo_ball(d):
    d.ball(0, 4, 48, PINK)
    d.circle(0, 4, 28, WHITE, edge=0)
    d.star(0, 4, 21, GOLD, edge=0.6)


HOLDING = ("hip", "hold")
DEVADE = Person(
    TAN, "quiff", "#E4DEF0", "suit", "#9A3CC8", GOLD, PLUM, extras=("moustache",), arms=HOLDING, prop=bingo_ball
)
DEVADE_POSES = {
    "casual_default": replace(DEVADE, outfit="floral", colour=SEA, legs=SAND, arms=("hip", "wave"), prop=None),
    "formal_attention": replace(DEVADE, arms=("down", "point"), prop=None, mouth="oh", tilt=3),
    "formal_default": DEVADE,
    "formal_thoughtful": replace(DEVADE, arms=("hip", "chin"), prop=None, mouth="smile", tilt=8),
    "formal_piggy": replace(DEVADE, arms=("down", "hold"), prop=piggy_bank, tilt=4),
    "formal_thumbsup": replace(DEVADE, arms=("hip", "thumb"), prop=None, extras=("moustache", "wink"), tilt=-6),
}
TOWNSPEOPLE = {
    "agnes": Person(
        FAIR,
        "bun",
        "#E9E2F5",
        "dress",
        "#DF5EB5",
        eyes=BLUE,
        lashes=True,
        mouth="smile",
        extras=("glasses", "pearls"),
        arms=("down", "hold"),
        prop=teacup,
    ),
    "annabelle": Person(
        FAIR,
        "long",
        "#F26926",
        "dress",
        MINT,
        CORAL,
        eyes=LEAF,
        lashes=True,
        extras=("freckles", "sun_hat", "flower"),
        arms=("wave", "hold"),
        prop=currencies.cocktail,
        tilt=4,
    ),
    "cookie": Person(
        BROWN,
        "curls",
        "#55304A",
        "apron",
        "#7B70D6",
        lashes=True,
        extras=("chef_hat", "earrings"),
        arms=HOLDING,
        prop=cupcake,
    ),
    "donna": Person(
        PEACH,
        "bob",
        "#FFD866",
        "dress",
        "#F69F24",
        PLUM,
        eyes=VIOLET,
        lashes=True,
        mouth="lips",
        extras=("shades", "pearls", "earrings"),
        arms=HOLDING,
        prop=currencies.diamonds,
        tilt=5,
    ),
    "gio": Person(
        TAN,
        "short",
        "#4A2C3A",
        "apron",
        CREAM,
        "#B5533C",
        CHARCOAL,
        extras=("moustache", "flat_cap"),
        arms=("wave", "hold"),
        prop=currencies.food_bag,
    ),
    "harry": Person(
        PEACH,
        "short",
        "#B85C2E",
        "overalls",
        "#D8423A",
        LEAF,
        "#4C78C9",
        eyes=LEAF,
        extras=("beard", "sun_hat"),
        arms=HOLDING,
        prop=currencies.bag_of_seeds,
    ),
    "jerome": Person(
        DEEP,
        "flat",
        "#3F2748",
        "jacket",
        "#36A1C0",
        GOLD,
        CHARCOAL,
        extras=("headphones",),
        arms=("thumb", "hold"),
        prop=currencies.music_notes,
        tilt=6,
    ),
    "lo": Person(
        FAIR,
        "bob",
        "#3D3A78",
        "hoodie",
        "#B4B0C4",
        PINK,
        CHARCOAL,
        lashes=True,
        mouth="smile",
        extras=("beanie", "wink"),
        arms=("down", "hold"),
        prop=currencies.dice,
    ),
    "otto": Person(
        PEACH,
        "short",
        "#F3F0F8",
        "stripes",
        "#2A94D4",
        eyes=BLUE,
        extras=("beard", "moustache", "captain_hat"),
        arms=HOLDING,
        prop=currencies.toolbox,
    ),
}
PORTRAIT_BACKDROPS = {
    "devade": GOLD,
    "agnes": MINT,
    "annabelle": SKY,
    "cookie": ROSE,
    "donna": VIOLET,
    "gio": GOLD,
    "harry": SKY,
    "jerome": CORAL,
    "lo": MINT,
    "otto": ORANGE,
}
PRESET_AVATARS = {
    "default_user": (Person(PEACH, "short", DARK_WOOD, "hoodie", PINK), VIOLET),
    "default_user_blue": (Person(DEEP, "flat", "#3F2748", "tee", ORANGE), BLUE),
    "default_user_gray": (Person(FAIR, "quiff", "#E4DEF0", "jacket", SEA, extras=("glasses",)), STEEL),
    "default_user_green": (
        Person(FAIR, "pigtails", "#F26926", "overalls", GOLD, lashes=True, extras=("freckles",)),
        GREEN,
    ),
    "default_user_pink": (Person(TAN, "long", "#55304A", "dress", SEA, lashes=True, extras=("flower",)), ROSE),
    "default_user_yellow": (Person(BROWN, "curls", "#55304A", "tee", VIOLET, lashes=True, extras=("earrings",)), GOLD),
}
BOT_COUNT = 24


def pet(d, fur, muzzle, collar, is_cat):
    """A sitting cat or dog, its head at the origin."""
    d.tube("M60 290 C150 290 110 200 140 160" if is_cat else "M60 280 Q130 270 128 200", fur, 4.4)
    for _ in d.both_sides():
        d.ellipse(62, 268, 44, 46, lit(fur))
    d.path("M-52 70 C-90 160 -84 260 -60 308 L60 308 C84 260 90 160 52 70Z", lit(fur))
    d.ellipse(0, 170, 38, 62, muzzle, edge=0)
    for _ in d.both_sides():
        d.line("M10 230 L10 296 M56 220 L54 296", INK, 0.8)
        d.ellipse(33, 304, 29, 18, muzzle)
        if is_cat:
            d.path("M22 -76 Q60 -132 96 -134 Q110 -80 94 -30Z", fur)
            d.path("M50 -78 L86 -110 L88 -56Z", ROSE, edge=0)
    d.tube("M-54 92 Q0 122 54 92", collar, 3)
    d.ball(0, 126, 16, GOLD)
    d.ellipse(0, 0, 108, 92, lit(fur))
    d.ellipse(0, 42, 50, 38, muzzle, edge=0)
    if not is_cat:
        d.path("M-16 56 L16 56 C22 102 -22 102 -16 56Z", "#FF7D93", edge=0.8)
    for flipped in d.both_sides():
        d.ellipse(44, -8, 21, 24, MINT if is_cat else WHITE, edge=0.8)
        d.ellipse(42, -7, 13, 17, INK, edge=0)
        d.circle(42 + (6 if flipped else -6), -15, 6, WHITE, edge=0)
        d.line("M0 36 C0 62 26 62 32 48", INK, 0.8)
        if is_cat:
            d.line("M70 34 L126 24 M70 48 L122 56", INK, 0.5)
        else:
            d.path("M62 -80 C130 -90 156 20 122 48 C90 56 84 -20 62 -80Z", shade(fur, 0.45))
    d.path("M-15 22 L15 22 Q10 38 0 38 Q-10 38 -15 22Z", ROSE if is_cat else INK, edge=0.7)


def salt_and_pepper(d):
    with d.at(104, SOLES - 370, 1.15, pen_scale=1):
        pet(d, "#7C6A8C", "#E8DCE6", RED, is_cat=False)
    with d.at(-116, SOLES - 318, flip=True):
        pet(d, "#FFF6EC", WHITE, SEA, is_cat=True)


def portrait_canvas(backdrop):
    d = Drawing(pen=7)
    d.rect(*PORTRAIT_FRAME, (light(backdrop, 0.5), backdrop), edge=0)
    d.circle(0, 0, 180, WHITE, edge=0, opacity=0.25)
    return d


def save_portrait(address, person, backdrop):
    d = portrait_canvas(backdrop)
    draw_person(d, replace(person, arms=("down", "down"), prop=None))
    d.save(address, PORTRAIT_FRAME)


def save_pose(name, draw):
    d = Drawing(pen=6)
    d.ellipse(0, SOLES, 170, 24, INK, edge=0, opacity=0.18)
    draw(d)
    d.save(f"NPC/Characters/Poses/npcpose_{name}", POSE_FRAME)


def stranger(index):
    """One of an endless row of passers-by, always the same for the same index."""
    pick = random.Random(index).choice
    hair = ("long", "short", "bob", "quiff", "curls", "flat", "pigtails", "short", "bun")[index % 9]
    lashes = hair not in ("short", "quiff", "flat")
    extras = (
        ("earrings", "flower", "glasses", "shades", "freckles")
        if lashes
        else ("beard", "glasses", "moustache", "wink", "freckles")
    )
    return Person(
        skin=(FAIR, BROWN, PEACH, DEEP, TAN)[index % 5],
        hair=hair,
        hair_colour=pick(("#4A2C3A", DARK_WOOD, "#FFD866", "#D9602E", "#3F2748", "#E4DEF0")),
        outfit=pick(("dress", "tee", "hoodie") if lashes else ("tee", "jacket", "floral", "stripes")),
        colour=(RED, BLUE, ORANGE, SEA, PINK, VIOLET, GREEN)[index % 7],
        trim=pick((CREAM, GOLD)),
        eyes=pick((BLUE, LEAF, DARK_WOOD, DARK_WOOD)),
        lashes=lashes,
        mouth=pick(("grin", "grin", "smile")),
        extras=(pick(extras),),
        tilt=pick((-5, -2, 2, 5)),
    )


def save_avatar(name, person, backdrop):
    """The local server hands avatars out as bitmaps, so each also gets a copy in its folder."""
    save_portrait(f"Avatars/{name}", person, backdrop)
    bitmap = ROOT / "server" / "avatars" / f"{name}.png"
    bitmap.parent.mkdir(exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", "192", "-o", bitmap, SPRITES / "Avatars" / f"{name}.svg"], check=True)


def main():
    poses = TOWNSPEOPLE | {f"devade_{pose}": person for pose, person in DEVADE_POSES.items()}
    for name, person in poses.items():
        save_pose(name, lambda d: draw_person(d, person))
    for name, person in (TOWNSPEOPLE | {"devade": DEVADE}).items():
        save_portrait(f"NPC/Characters/Portraits/npc_{name}", person, PORTRAIT_BACKDROPS[name])

    save_pose("saltpepper", salt_and_pepper)
    d = portrait_canvas(CORAL)
    with d.at(4, -255, 0.88):
        salt_and_pepper(d)
    d.save("NPC/Characters/Portraits/npc_saltpepper", PORTRAIT_FRAME)

    for name, (person, backdrop) in PRESET_AVATARS.items():
        save_avatar(name, person, backdrop)
    for index in range(BOT_COUNT):
        save_avatar(f"bot_{index + 1:02}", stranger(index), (SKY, GOLD, MINT, ROSE)[index % 4])


if __name__ == "__main__":
    main()
