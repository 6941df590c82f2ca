"""What the sprite scripts share: the palette, a few shapes, and writing a sprite to content/sprites."""
import math
from pathlib import Path

INK, PLUM, NIGHT, DUSK, SUNSET = "#3A1846", "#6B35A0", "#47206B", "#A2418F", "#FF9A76"
CREAM, BED, WHITE = "#FFF8EA", "#E9CFA6", "#FFFFFF"
GO, ACTION, DAUB, GOLD, DANGER, SEA = "#58C24B", "#2F9BEF", "#E8348A", "#FFC933", "#F0484E", "#1FA6A0"

SPRITES = Path(__file__).resolve().parents[2] / "content" / "sprites"


def mix(color, other, share):
    channels = (round(int(color[i:i + 2], 16) * (1 - share) + int(other[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def shade(color):
    return mix(color, INK, 0.22)


def highlight(color):
    return mix(color, WHITE, 0.55)


def fill(path, color, opacity=1):
    return f'<path d="{path}" fill="{color}"' + (f' opacity="{opacity:.2f}"/>' if opacity < 1 else "/>")


def shape(path, color, outline=7):
    """A filled path with an ink outline."""
    return f'<path d="{path}" fill="{color}" stroke="{INK}" stroke-width="{outline}" stroke-linejoin="round"/>'


def line(path, color=INK, width=7):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def stroke(path, color=WHITE, width=18):
    """A thick line with an ink outline."""
    return line(path, INK, width + 14) + line(path, color, width)


def circle(x, y, radius):
    return f"M{x - radius:g} {y:g}a{radius:g} {radius:g} 0 1 0 {2 * radius:g} 0a{radius:g} {radius:g} 0 1 0 {-2 * radius:g} 0z"


def box(x, y, width, height, radius=0):
    def corner(dx, dy):
        return f"a{radius:g} {radius:g} 0 0 1 {dx * radius:g} {dy * radius:g}" if radius else ""
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius:g} {y:g}h{across:g}{corner(1, 1)}v{down:g}{corner(-1, 1)}"
            f"h{-across:g}{corner(-1, -1)}v{-down:g}{corner(1, -1)}z")


def star(x, y, radii, points):
    """A polygon around a centre, whose corners cycle through `radii` once for each point."""
    count = points * len(radii)
    corners = ((radii[i % len(radii)], 2 * math.pi * i / count) for i in range(count))
    return "M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in corners) + "z"


def gradient(name, *colors):
    """From top to bottom; use it as the colour url(#name)."""
    stops = "".join(f'<stop offset="{i / (len(colors) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colors))
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'


def save(address, parts, width=128, height=128):
    file = SPRITES / f"{address}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
    file.write_text("\n".join([head, *parts, "</svg>"]) + "\n")
