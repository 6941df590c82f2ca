"""The body plan that all people share. The head's centre is the origin and the soles are at `SOLES`."""

from dataclasses import dataclass
from typing import Callable, Optional

from drawing import lit
from palette import *

SOLES = 560
FAIR, PEACH, TAN, BROWN, DEEP = "#FFDFC4", "#FBC79C", "#E3A271", "#B97648", "#8A5336"

# An arm's elbow and hand, on the right of the picture.
ARMS = {
    "down": ((128, 240), (124, 330)),
    "hip": ((190, 250), (98, 308)),
    "wave": ((190, 210), (212, 84)),
    "hold": ((140, 300), (204, 232)),
    "point": ((190, 240), (200, 110)),
    "thumb": ((160, 290), (190, 190)),
    "chin": ((150, 310), (48, 134)),
}


@dataclass(frozen=True)
class Person:
    skin: str
    hair: str
    hair_colour: str
    outfit: str
    colour: str
    trim: str = CREAM
    legs: str = NAVY
    eyes: str = "#7A4426"
    lashes: bool = False
    mouth: str = "grin"
    extras: tuple = ()
    arms: tuple = ("down", "down")
    prop: Optional[Callable] = None
    tilt: float = -3


def draw_person(d, person, stride=0):
    """`stride` lifts the left (-1) or the right (1) foot."""
    with d.at(0, 0, turn=person.tilt):
        back_hair(d, person)
    for flipped in d.both_sides():
        leg(d, person, lift=34 if stride == (-1 if flipped else 1) else 0)
    for flipped in d.both_sides():
        if person.arms[not flipped] != "chin":
            arm(d, person, person.arms[not flipped])
    torso(d, person)
    with d.at(0, 0, turn=person.tilt):
        head(d, person)
    if person.arms[1] == "chin":
        arm(d, person, "chin")
    if person.prop:
        with d.at(208, 148, 1.25, pen_scale=0.9):
            person.prop(d)


def leg(d, person, lift):
    bare = person.outfit == "dress"
    with d.at(0, -lift):
        d.path(
            "M2 340 L88 340 L74 524 L18 524Z" if not bare else "M20 380 L68 380 L62 524 L26 524Z",
            lit(person.skin if bare else person.legs),
        )
        d.path("M14 556 Q10 510 46 512 Q98 514 102 556Z", lit(shade(person.colour) if bare else DARK_WOOD))
        d.rect(10, 548, 96, 14, CREAM, 7)


def arm(d, person, pose):
    (elbow_x, elbow_y), (x, y) = ARMS[pose]
    curve = f"M70 168 Q{elbow_x} {elbow_y} {x} {y}"
    if person.outfit in ("dress", "floral", "tee"):
        d.tube(curve, person.skin, 6)
        d.tube(f"M70 168 L{70 + (elbow_x - 70) * 0.36} {168 + (elbow_y - 168) * 0.4}", person.colour, 8.4)
    else:
        d.tube(curve, person.colour, 7.2)
    with d.at(x, y):
        fingers = {
            "wave": "M-8 0 L-34 -14 M-6 0 L-16 -40 M0 0 L3 -45 M6 0 L21 -37",
            "point": "M-8 0 L-10 -54",
            "thumb": "M-8 0 Q-14 -26 -4 -46",
            "hold": "M0 4 L38 -6 M-6 0 L-24 -20",
        }.get(pose, "M0 0 L-24 6")
        d.line(fingers, INK, 4.8)
        d.circle(0, 0, 27, person.skin)
        d.line(fingers, person.skin, 2.8)
        if pose in ("thumb", "point"):
            d.line("M8 -8 L22 -8 M8 6 L22 6", shade(person.skin, 0.4), 0.6)


def torso(d, person):
    colour, trim, outfit = person.colour, person.trim, person.outfit
    if outfit == "dress":
        d.path("M-66 280 L66 280 Q122 360 132 436 Q0 476 -132 436 Q-122 360 -66 280Z", lit(colour))
        d.line("M-116 416 Q0 452 116 416", trim, 2)
        d.line("M-36 320 L-56 400 M36 320 L56 400", shade(colour), 0.8)
        d.path("M-30 126 Q-90 134 -88 190 L-68 292 L68 292 L88 190 Q90 134 30 126Z", lit(colour))
        d.rect(-74, 272, 148, 26, trim, 10)
    else:
        d.path("M-30 126 Q-92 132 -94 196 L-96 356 Q0 384 96 356 L94 196 Q92 132 30 126Z", lit(colour))
    if outfit == "stripes":
        for y in range(196, 350, 38):
            d.line(f"M-84 {y} Q0 {y + 18} 84 {y}", trim, 2.6)
    if outfit == "floral":
        for x, y in ((-56, 206), (52, 220), (-40, 284), (58, 310), (-66, 336), (24, 344)):
            d.star(x, y, 15, trim, waist=0.6, edge=1, ink=trim)
            d.circle(x, y, 5, PINK, edge=0)
    d.path("M-30 96 L-32 134 Q0 182 32 134 L30 96Z", shade(person.skin, 0.12))
    if outfit in ("suit", "jacket"):
        d.path(
            "M-36 130 Q0 166 36 130 L30 368 L-30 368Z" if outfit == "jacket" else "M-44 130 Q0 160 44 130 L0 296Z",
            CREAM,
        )
        for _ in d.both_sides():
            d.path("M40 128 L70 178 L52 190 L62 208 L" + ("0 298Z" if outfit == "suit" else "32 262Z"), trim, edge=0.8)
    if outfit == "suit":
        d.path("M0 164 L-34 146 L-34 184 L34 146 L34 184Z", PINK, edge=0.8)
        d.circle(0, 165, 9, PINK, edge=0.8)
        d.circle(0, 324, 8, GOLD, edge=0.6)
    if outfit in ("apron", "overalls"):
        cloth = trim if outfit == "apron" else person.legs
        d.tube("M-44 206 L-52 138 M44 206 L52 138", cloth, 2)
        d.path("M-56 198 L56 198 Q58 264 92 284 L92 384 Q0 406 -92 384 L-92 284 Q-58 264 -56 198Z", lit(cloth))
        d.path("M-34 284 L34 284 Q38 342 0 342 Q-38 342 -34 284Z", shade(cloth, 0.14), edge=0.7)
        for x in (-40, 40):
            d.circle(x, 216, 8, GOLD, edge=0.6)
    if outfit == "hoodie":
        d.path("M-74 124 Q0 160 74 124 Q84 176 0 192 Q-84 176 -74 124Z", light(colour))
        d.line("M-22 192 L-24 240 M22 192 L24 232", trim, 1.4)
        d.path("M-44 290 L44 290 L62 342 L-62 342Z", shade(colour, 0.14), edge=0.7)
    if outfit in ("floral", "stripes"):
        for _ in d.both_sides():
            d.path("M0 166 L34 122 L64 144 L38 190Z", light(colour, 0.5), edge=0.8)
    if outfit == "tee":
        d.star(0, 250, 40, trim, edge=0.7)
    if "pearls" in person.extras:
        for step in range(-3, 4):
            d.circle(step * 16, 182 - step * step * 4.6, 10, WHITE, edge=0.6)


def back_hair(d, person):
    colour = person.hair_colour
    dark = (colour, shade(colour, 0.3))
    if person.hair == "long":
        d.path(
            "M0 -140 C-150 -140 -150 -10 -152 40 C-190 100 -140 130 -166 190 Q-120 250 -60 210 L60 210 Q120 250 166 190 C140 130 190 100 152 40 C150 -10 150 -140 0 -140Z",
            dark,
        )
    elif person.hair == "bob":
        d.path(
            "M0 -142 C-150 -142 -160 -10 -152 70 Q-146 128 -80 120 L80 120 Q146 128 152 70 C160 -10 150 -142 0 -142Z",
            dark,
        )
    elif person.hair == "bun":
        d.ball(0, -152, 56, colour)
        d.puffs([(x, y, 40) for x in (-108, 108) for y in (-56, -14)], colour)
    elif person.hair == "curls":
        ring = (
            (-122, 50),
            (-140, -10),
            (-122, -76),
            (-70, -122),
            (0, -138),
            (70, -122),
            (122, -76),
            (140, -10),
            (122, 50),
        )
        d.puffs([(x, y, 48) for x, y in ring], colour)
    elif person.hair == "pigtails":
        for _ in d.both_sides():
            d.path("M100 -70 C200 -110 200 40 166 100 Q126 50 112 -10Z", dark)


def front_hair(d, person):
    colour, style = person.hair_colour, person.hair
    if style == "curls":
        d.puffs([(-92, -64, 30), (-54, -90, 36), (0, -100, 36), (54, -90, 36), (92, -64, 30)], colour, edge=0)
        return
    parted = (
        "M-122 10 C-146 -110 -60 -140 0 -138 C60 -140 146 -110 122 10 C104 -30 50 -44 24 -92 C-10 -50 -96 -46 -122 10Z"
    )
    shapes = {
        "long": parted,
        "pigtails": parted,
        "bun": "M-118 -6 C-136 -100 -60 -134 0 -132 C60 -134 136 -100 118 -6 C100 -56 30 -50 0 -92 C-30 -50 -100 -56 -118 -6Z",
        "bob": "M-124 30 C-150 -110 -60 -142 0 -140 C60 -142 150 -110 124 30 L100 -52 L52 -58 L42 -80 L30 -60 Q-50 -66 -100 -52Z",
        "quiff": "M-116 2 C-140 -60 -128 -100 -104 -114 C-124 -190 -10 -200 60 -166 Q96 -152 122 -160 Q124 -128 108 -112 C136 -80 128 -40 116 2 Q98 -24 94 -66 C40 -96 -30 -62 -84 -82 Q-98 -40 -116 2Z",
        "short": "M-116 2 C-146 -90 -90 -140 -30 -138 L-22 -160 L8 -140 L36 -154 L46 -132 C120 -122 138 -60 116 2 Q98 -24 92 -62 Q56 -56 36 -80 Q-20 -50 -86 -68 Q-98 -30 -116 2Z",
        "flat": "M-116 -4 L-118 -140 Q0 -186 118 -140 L116 -4 L98 -30 L90 -76 Q0 -90 -90 -76 L-98 -30Z",
    }
    d.path(shapes[style], lit(colour))
    d.line(
        "M-92 -96 Q-70 -122 -34 -122" if style != "quiff" else "M-84 -130 Q-50 -168 20 -154 M-50 -112 Q0 -134 60 -120",
        light(colour, 0.45),
        1.3,
    )


def head(d, person):
    skin = person.skin
    for _ in d.both_sides():
        d.ellipse(118, 20, 21, 26, skin)
        d.line("M122 10 Q130 20 122 30", shade(skin, 0.3), 0.7)
        if "earrings" in person.extras:
            d.circle(122, 60, 13, GOLD, edge=0.8)
    d.path(
        "M0 -118 C84 -118 116 -66 116 8 C116 84 62 120 0 120 C-62 120 -116 84 -116 8 C-116 -66 -84 -118 0 -118Z",
        (light(skin, 0.12), shade(skin, 0.05)),
    )
    if "beard" in person.extras:
        d.path(
            "M-116 14 Q-92 70 -48 54 Q0 38 48 54 Q92 70 116 14 C130 110 70 168 0 172 C-70 168 -130 110 -116 14Z",
            lit(person.hair_colour),
        )
    for flipped in d.both_sides():
        if "beard" not in person.extras:
            d.ellipse(76, 50, 21, 13, "#FF5F7A", edge=0, opacity=0.33)
        d.line("M28 -40 Q50 -54 72 -40", shade(person.hair_colour, 0.4), 1.1 if person.lashes else 1.7)
        eye(d, person, flipped)
        if "freckles" in person.extras:
            for x, y in ((62, 46), (76, 52), (86, 42)):
                d.circle(x, y, 2.6, DARK_WOOD, edge=0)
    mouth(d, person)
    if "moustache" in person.extras:
        for _ in d.both_sides():
            d.path("M0 44 C24 30 40 60 68 44 C64 76 20 74 0 58Z", lit(person.hair_colour), edge=0.8)
    d.ellipse(0, 36, 14, 10, mix(shade(skin, 0.12), CORAL, 0.3), edge=0)
    d.ellipse(-4, 33, 5, 3, light(skin, 0.5), edge=0)
    front_hair(d, person)
    for extra in person.extras:
        if extra in HEADWEAR:
            HEADWEAR[extra](d, person)


def eye(d, person, flipped):
    if flipped and "wink" in person.extras:
        d.line("M28 10 Q48 -12 70 10", INK, 1.3)
        return
    glint = 7 if flipped else -7
    d.ellipse(48, 4, 23, 26, WHITE, edge=0.5)
    d.ellipse(46, 5, 17, 21, (shade(person.eyes, 0.5), light(person.eyes, 0.15)), edge=0)
    d.ellipse(46, 4, 10, 13, INK, edge=0)
    d.circle(46 + glint, -5, 6.5, WHITE, edge=0)
    d.circle(46 - glint, 15, 3, WHITE, edge=0)
    d.line("M25 0 C28 -29 66 -30 71 -2" + (" L82 -12 M66 -14 L74 -24" if person.lashes else ""), INK, 1.1)


def mouth(d, person):
    if person.mouth == "grin":
        d.path("M-36 62 Q0 70 36 62 C32 108 -32 108 -36 62Z", "#8C2148", edge=0.8)
        d.path("M-16 90 Q0 80 16 90 Q0 99 -16 90Z", "#FF7D93", edge=0)
        d.path("M-31 66 Q0 73 31 66 L28 75 Q0 81 -28 75Z", WHITE, edge=0)
    elif person.mouth == "lips":
        d.path("M-32 66 Q-10 60 0 65 Q10 60 32 66 C20 98 -20 98 -32 66Z", "#E02F63", edge=0.6)
        d.path("M-22 70 Q0 74 22 70 Q0 86 -22 70Z", WHITE, edge=0)
    elif person.mouth == "oh":
        d.ellipse(0, 84, 15, 17, "#8C2148", edge=0.8)
    else:
        d.line("M-28 74 Q0 100 30 72", INK, 1)


def glasses(d, person):
    for _ in d.both_sides():
        d.circle(50, 6, 39, WHITE, edge=0, opacity=0.16)
        d.circle(50, 6, 39, None, edge=1.2, ink=shade(person.colour, 0.4))
        d.line("M0 -2 Q6 -2 11 2 M89 0 L114 -6", shade(person.colour, 0.4), 1.2)


def shades(d, person):
    for _ in d.both_sides():
        d.path("M0 -108 L12 -118 L96 -126 Q96 -70 50 -74 Q16 -76 10 -102Z", (PLUM, PINK))
        d.line("M36 -90 L52 -108", WHITE, 0.8, 0.7)


def chef_hat(d, person):
    d.puffs([(-70, -182, 48), (0, -204, 58), (70, -182, 48)], WHITE, depth=0.12)
    d.path("M-88 -160 Q0 -180 88 -160 L94 -96 Q0 -118 -94 -96Z", lit(WHITE))


def sun_hat(d, person):
    straw = "#F7D484"
    d.path("M-198 -62 C-170 -160 170 -160 198 -62 C150 -44 110 -88 0 -88 C-110 -88 -150 -44 -198 -62Z", lit(straw))
    d.path("M-98 -112 C-100 -226 100 -226 98 -112 Q0 -134 -98 -112Z", lit(straw))
    d.path("M-98 -112 L-93 -142 Q0 -164 93 -142 L98 -112 Q0 -134 -98 -112Z", person.trim, edge=0.8)


def flower(d, person):
    d.puffs([(78, -140, 16), (100, -126, 16), (92, -102, 16), (66, -102, 16), (58, -126, 16)], ROSE, edge=0.7)
    d.circle(79, -119, 11, GOLD, edge=0.6)


def flat_cap(d, person):
    d.path("M-128 -58 C-168 -170 130 -204 134 -62 Q0 -112 -128 -58Z", lit(person.trim))
    d.path("M-108 -66 Q0 -128 112 -68 Q100 -46 0 -68 Q-90 -46 -108 -66Z", shade(person.trim))
    d.circle(-4, -156, 10, shade(person.trim), edge=0.8)


def captain_hat(d, person):
    d.path("M-108 -98 C-200 -170 -50 -190 0 -196 C50 -190 200 -170 108 -98Z", lit(WHITE))
    d.path("M-112 -108 Q0 -132 112 -108 L112 -74 L-112 -74Z", NAVY)
    d.path("M-116 -74 Q0 -104 116 -74 Q0 -40 -116 -74Z", CHARCOAL)
    d.circle(0, -138, 23, GOLD, edge=0.8)
    d.star(0, -138, 14, NAVY, edge=0)


def beanie(d, person):
    d.ball(0, -186, 26, CREAM)
    d.path("M-124 -80 C-120 -206 120 -206 124 -80Z", lit(person.trim))
    d.path("M-130 -98 Q0 -140 130 -98 L132 -58 Q0 -100 -132 -58Z", shade(person.trim, 0.12))


def headphones(d, person):
    d.tube("M-130 0 C-170 -220 170 -220 130 0", CREAM, 2.4)
    for _ in d.both_sides():
        d.rect(108, -28, 46, 92, lit(person.trim), 22)


HEADWEAR = {
    draw.__name__: draw
    for draw in (glasses, shades, chef_hat, sun_hat, flower, flat_cap, captain_hat, beanie, headphones)
}
