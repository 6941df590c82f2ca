#!/usr/bin/env python3
"""Draws the town's card packs and the icons of the game modes' rules: small bingo cards with daubs and a badge."""
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "content" / "sprites"
INK = "#3A1846"
COLUMNS = ["#2F9BEF", "#F0484E", "#9B59E8", "#3DB54A", "#FF9F1C"]
DAUB = "#E8348A"


def card(x, y, w, cells=(), daub=DAUB, rotate=0, face="#FFF8EA"):
    """A bingo card of width w at (x, y), with daubs on the cells (column, row)."""
    h = w * 1.2
    s = w / 5.6
    out = [f'<g transform="translate({x} {y}) rotate({rotate})">',
           f'<rect x="{-w/2+3}" y="{-h/2+6}" width="{w}" height="{h}" rx="{w*0.12}" fill="#C9A97C" stroke="{INK}" stroke-width="6"/>',
           f'<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="{w*0.12}" fill="{face}" stroke="{INK}" stroke-width="6"/>']
    left = -2.5 * s
    top = -h / 2 + s * 0.55
    for c in range(5):
        out.append(f'<rect x="{left + c*s + 1.5}" y="{top}" width="{s-3}" height="{s*0.8}" rx="4" fill="{COLUMNS[c]}"/>')
    for c in range(5):
        for r in range(5):
            cx = left + c * s + s / 2
            cy = top + s * 1.25 + r * s + s / 2
            out.append(f'<circle cx="{cx}" cy="{cy}" r="{s*0.16}" fill="#E9CFA6"/>')
            if (c, r) in cells:
                out.append(f'<circle cx="{cx}" cy="{cy}" r="{s*0.42}" fill="{daub}" stroke="{INK}" stroke-width="3"/>')
                out.append(f'<circle cx="{cx - s*0.14}" cy="{cy - s*0.14}" r="{s*0.1}" fill="#FFFFFF" opacity="0.8"/>')
    out.append("</g>")
    return "".join(out)


def badge(x, y, r, fill, symbol):
    return (f'<circle cx="{x}" cy="{y+4}" r="{r}" fill="{INK}"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="6"/>'
            f'<g transform="translate({x} {y})" fill="none" stroke="#FFFFFF" stroke-width="{r*0.22}" '
            f'stroke-linecap="round" stroke-linejoin="round">{symbol}</g>')


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="{-size/2} {-size/2} {size} {size}">{body}</svg>\n')


ALL = {(c, r) for c in range(5) for r in range(5)}
ROW = {(c, 2) for c in range(5)}
CHECK = '<path d="M-14 0L-4 10L15 -11"/>'
CROSS = '<path d="M-11 -11L11 11M11 -11L-11 11"/>'
PLUS = '<path d="M0 -13V13M-13 0H13"/>'
UNDO = '<path d="M-12 -4H6A8 8 0 0 1 6 12H-4"/><path d="M-5 -12L-13 -4L-5 4"/>'
LOCK = '<rect x="-10" y="-3" width="20" height="16" rx="3" fill="#FFFFFF" stroke="none"/><path d="M-6 -3V-8A6 6 0 0 1 6 -8V-3"/>'
BOLT = '<path d="M3 -15L-8 2H2L-3 15L9 -3H-1Z" fill="#FFFFFF" stroke="none"/>'
CLOCK = '<circle r="13"/><path d="M0 -7V0L6 4"/>'
PEOPLE = ('<circle cx="-6" cy="-5" r="5" fill="#FFFFFF" stroke="none"/><circle cx="7" cy="-5" r="5" fill="#FFFFFF" stroke="none"/>'
          '<path d="M-15 12Q-6 0 2 12M-2 12Q7 0 16 12"/>')

ICONS = {
    "rule_fullcard": (ALL, badge(36, 38, 22, "#58C24B", CHECK)),
    "rule_firstbingo": (ROW, badge(36, 38, 22, "#FFC933", CHECK)),
    "rule_patterns": (ROW | {(2, r) for r in range(5)}, badge(36, 38, 22, "#FFC933", PLUS)),
    "rule_freezecard": (ROW, badge(36, 38, 22, "#2F9BEF", LOCK)),
    "rule_singlebingo": (ROW, badge(36, 38, 22, "#9B59E8", LOCK)),
    "rule_badcall": ({(1, 1), (3, 3), (4, 0)}, badge(36, 38, 22, "#F0484E", CROSS)),
    "rule_multibingo": (ROW | {(c, 0) for c in range(5)}, badge(36, 38, 22, "#58C24B", PLUS)),
    "rule_correctdaub": ({(1, 1), (2, 2), (3, 1)}, badge(36, 38, 22, "#2F9BEF", UNDO)),
    "rule_permanentdaub": ({(1, 1), (2, 2), (3, 1)}, badge(36, 38, 22, "#F0484E", LOCK)),
    "rule_players": (set(), badge(36, 38, 22, "#2F9BEF", PEOPLE)),
    "rule_spawndelay": ({(0, 0)}, badge(36, 38, 22, "#FF9F1C", CLOCK)),
    "rule_autodaub": ({(0, 0), (2, 3), (4, 1), (3, 4)}, badge(36, 38, 22, "#9B59E8", BOLT)),
}

PACKS = {"basic": ("#2F9BEF", 1), "deluxe": ("#9B59E8", 2), "super": ("#FFC933", 3)}


def pack(colour, cards):
    body = []
    for i in range(cards):
        offset = (i - (cards - 1) / 2) * 26
        body.append(card(offset, 8 - abs(offset) * 0.3, 120, ROW if i == cards - 1 else (), rotate=offset * 0.45))
    body.append(f'<path d="M-90 60H90L78 82L90 104H-90L-78 82Z" fill="{colour}" stroke="{INK}" stroke-width="7" '
                'stroke-linejoin="round"/>')
    body.append('<path d="M-80 70H80" stroke="#FFFFFF" stroke-width="5" opacity="0.6" stroke-linecap="round"/>')
    for i in range(cards):
        x = (i - (cards - 1) / 2) * 30
        body.append(f'<path d="M{x} 70L{x+6} 80L{x+17} 81L{x+9} 89L{x+11} 100L{x} 94L{x-11} 100L{x-9} 89L{x-17} 81L{x-6} 80Z" '
                    f'fill="#FFF4B8" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    return svg(240, "".join(body))


def main():
    (ROOT / "CardPackImages").mkdir(exist_ok=True)
    (ROOT / "TownRules").mkdir(exist_ok=True)
    for name, (colour, cards) in PACKS.items():
        (ROOT / "CardPackImages" / f"cardpack_{name}.svg").write_text(pack(colour, cards))
    for name, (cells, extra) in ICONS.items():
        (ROOT / "TownRules" / f"{name}.svg").write_text(svg(128, card(-8, -4, 84, cells) + extra))


if __name__ == "__main__":
    main()
