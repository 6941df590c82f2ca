#!/usr/bin/env python3
"""The welcome letter that a new player signs: its paper, the clubhouse's wax seal and the quill, under `FTUE/`."""

from drawing import Drawing
from palette import CREAM, GOLD, INK, PINK, PLUM, SAND, WHITE, light, shade

PAPER = (0, 0, 1000, 700)


def paper(d):
    """A sheet with a folded corner, a faint double border, and a ribbon of seaside waves along its head."""
    d.path("M30 20 L930 20 L970 60 L970 680 L30 680Z", (light(CREAM, 0.4), CREAM, light(SAND, 0.4)))
    d.path("M930 20 L930 60 L970 60Z", SAND, edge=0.8)
    d.rect(58, 48, 884, 604, None, 18, edge=0.5, ink=SAND)
    d.rect(70, 60, 860, 580, None, 12, edge=0.3, ink=SAND)
    waves = " ".join(f"Q{110 + 80 * i} 96 {150 + 80 * i} 112 Q{190 + 80 * i} 128 {230 + 80 * i} 112" for i in range(9))
    d.line(f"M150 112 {waves}", light(PINK, 0.45), 0.7)
    d.line("M200 610 L560 610", SAND, 0.5)


def seal(d):
    """Plum wax, pressed with the clubhouse's star, a drip or two at its rim, and two pink ribbons under it."""
    d.path("M40 92 L22 124 L44 118 L54 136 L64 100Z", PINK, edge=0.8)
    d.path("M88 92 L106 124 L84 118 L74 136 L64 100Z", shade(PINK), edge=0.8)
    d.path("M64 8 C84 6 96 18 104 26 C118 36 122 52 120 66 C122 86 110 100 96 108 C82 120 48 120 34 110 "
           "C16 100 6 84 8 66 C6 46 16 30 30 22 C40 12 52 8 64 8Z", (light(PLUM, 0.2), PLUM, shade(PLUM)))
    d.circle(64, 62, 36, shade(PLUM, 0.15), edge=0.6)
    d.star(64, 62, 24, GOLD, edge=0.7)
    d.line("M38 36 C44 28 52 24 60 24", light(PLUM, 0.55), 0.8)


def quill(d):
    """A white feather with a gold nib, slanted as a hand would hold it."""
    d.path("M112 10 C84 18 56 44 40 80 L34 96 L48 86 C78 74 104 46 112 10Z", (WHITE, light(SAND, 0.5)))
    d.line("M108 16 C84 40 62 62 40 86", SAND, 0.7)
    d.line("M90 30 L78 36 M76 48 L64 52 M62 64 L52 66", SAND, 0.5)
    d.path("M40 80 L22 112 L16 122 L26 114 L48 86Z", GOLD, edge=0.8)
    d.line("M16 122 L10 126", INK, 0.8)


def save(address, draw, frame=(0, 0, 128, 128), pen=7):
    d = Drawing(pen=pen)
    draw(d)
    d.save(address, frame)


def main():
    save("FTUE/letter_paper", paper, PAPER, pen=6)
    save("FTUE/wax_seal", seal)
    save("FTUE/quill", quill, pen=4)


if __name__ == "__main__":
    main()
