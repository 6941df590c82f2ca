"""The delivery truck and the box that it brings, for the hub's map. The vault is the prize vault of furniture_indoor."""

import currencies
from palette import CHARCOAL, CREAM, GOLD, PINK, PLUM, SKY, STEEL, WOOD, light, shade


def truck(d):
    """A box van that drives along y towards the viewer. Turned, it drives to the right."""
    front = 1
    d.shadow(1.15, 2.75)
    # The cargo box, in the game's plum, with the clubhouse's gift on both of its long sides.
    d.box(0, -0.42 * front, 0.16, 1.12, 1.78, 1.12, PLUM, 0.1, light(PLUM, 0.18))
    d.box(0, 0.86 * front, 0.16, 1.04, 0.78, 0.46, GOLD, 0.16)
    d.box(0, 0.8 * front, 0.62, 0.94, 0.56, 0.34, SKY, 0.12, light(GOLD), 0.8)
    d.line([d.point(0.47, 1.12 * front, 0.64), d.point(0.44, 1.04 * front, 0.94)], GOLD, 1.6)
    with d.side(0.56):
        with d.decal(-0.42 * front, 0.74, 0.86):
            currencies.present(d)
    with d.side(0.52):
        for y in (-0.95, 0.95):
            d.circle(y * front, 0.2, 0.22, CHARCOAL)
            d.circle(y * front, 0.2, 0.09, CREAM, edge=0)
    with d.front(1.25):
        for x in (-0.3, 0.3):
            d.circle(x, 0.4, 0.08, "#FFF3B0", edge=0.5)
        d.tube("M-0.38 0.2 L0.38 0.2", STEEL, 1)


BOX_HEIGHT = 0.66


def lid(d, z=BOX_HEIGHT - 0.06):
    """The lid of the parcel, with its bow, where it sits on the box."""
    d.box(0, 0, z, 1.0, 1.0, 0.16, light(WOOD, 0.1), 0.05, light(WOOD, 0.32))
    with d.floor(z + 0.16):
        d.rect(-0.5, -0.1, 1.0, 0.2, PINK, edge=0.4)
        d.rect(-0.1, -0.5, 0.2, 1.0, PINK, edge=0.4)
    d.orb(0, 0, z + 0.26, 14, PINK)
    with d.standing(0, 0, z + 0.2):
        d.path("M0 0 C-30 -34 -52 -8 -26 4Z M0 0 C30 -34 52 -8 26 4Z", light(PINK, 0.15), edge=0.8)


def box(d):
    """The parcel without its lid, and the light of what is inside, which the lid hides until it flies off."""
    d.shadow(1.0, 1.0)
    d.box(0, 0, 0, 0.9, 0.9, BOX_HEIGHT, WOOD, 0.04, shade(WOOD, 0.35))
    with d.side(0.45):
        d.rect(-0.1, 0, 0.2, BOX_HEIGHT, PINK, edge=0.5)
    with d.front(0.45):
        d.rect(-0.1, 0, 0.2, BOX_HEIGHT, PINK, edge=0.5)
    with d.floor(BOX_HEIGHT):
        d.rect(-0.38, -0.38, 0.76, 0.76, light(GOLD, 0.5), 0.06, edge=0)
