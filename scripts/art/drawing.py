"""A small vector canvas that writes the plain SVG which Qt can draw: paths, and gradients from top to bottom.

Transforms are applied to the points as they are drawn, so outlines keep an even width on slanted surfaces and the
canvas always knows its own bounds. Path data may use the absolute commands M, L, Q, C and Z.
"""

import math
import re
from contextlib import contextmanager
from pathlib import Path

from palette import INK, WHITE, light, shade

ROOT = Path(__file__).resolve().parents[2]
SPRITES = ROOT / "content" / "sprites"
ARC = 0.5523  # How far along its tangent a quarter circle's control point lies.


def number(value):
    return f"{round(value, 1) + 0:g}"


def polyline(points):
    return "M" + " L".join(f"{x:.4f} {y:.4f}" for x, y in points)


def smooth_loop(points):
    """A closed curve that rounds off every corner of a polygon."""
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    curves = (f"Q{x:.4f} {y:.4f} {mx:.4f} {my:.4f}" for (x, y), (mx, my) in zip(points, middles))
    return polyline(middles[-1:]) + " ".join(curves) + "Z"


def around(count, radius, start=0):
    """Points spread evenly on a circle, the first one `start` degrees clockwise from the right."""
    angles = [math.radians(start + 360 * i / count) for i in range(count)]
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


class Drawing:
    """Shapes take a fill (a colour, colours from top to bottom, or None) and `edge`, their outline's width in pens."""

    def __init__(self, pen=5):
        self.pen = pen
        self._matrix = (1, 0, 0, 1, 0, 0)
        self._shapes = []
        self._gradients = {}

    @contextmanager
    def transformed(self, a, b, c, d, e, f, pen_scale=1):
        outer, pen = self._matrix, self.pen
        p, q, r, s = outer[:4]
        self._matrix = (p * a + r * b, q * a + s * b, p * c + r * d, q * c + s * d, *self._place(e, f))
        self.pen *= pen_scale
        yield
        self._matrix, self.pen = outer, pen

    def at(self, x, y, scale=1, turn=0, flip=False, pen_scale=None):
        """Moves the origin for a `with` block. The pen follows the scale unless `pen_scale` says otherwise."""
        cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
        side = -1 if flip else 1
        return self.transformed(side * cos, side * sin, -sin, cos, x, y, pen_scale or scale)

    def both_sides(self):
        """Runs a loop's body twice, mirrored the second time."""
        for flip in (False, True):
            with self.at(0, 0, flip=flip):
                yield flip

    def path(self, data, fill, edge=1, ink=INK, opacity=1):
        text, points, commands = "", [], []
        for command, arguments in re.findall(r"([MLQCZ])([^MLQCZ]*)", data):
            values = [float(value) for value in arguments.split()]
            placed = [self._place(x, y) for x, y in zip(values[::2], values[1::2])]
            text += command + " ".join(f"{number(x)} {number(y)}" for x, y in placed)
            points += placed
            commands.append((command, placed))
        width = edge * self.pen
        style = f'fill="{self._paint(fill)}"'
        if edge:
            style += f' stroke="{ink}" stroke-width="{number(width)}"'
        if opacity < 1:
            style += f' opacity="{opacity:g}"'
        xs, ys = zip(*points)
        bounds = (min(xs) - width, min(ys) - width, max(xs) + width, max(ys) + width)
        # An area can be cut to a frame, unless it has an open outline that shows.
        letters = "".join(command for command, _ in commands)
        closed = all(outline.endswith("Z") for outline in letters.split("M")[1:])
        area = (commands, style, width) if fill and (closed or not edge) else None
        self._shapes.append((f'<path d="{text}" {style}/>', bounds, area))

    def line(self, data, colour=INK, width=1, opacity=1):
        self.path(data if isinstance(data, str) else polyline(data), None, width, colour, opacity)

    def tube(self, data, colour, width):
        """A thick line with an outline."""
        self.line(data, INK, width + 2)
        self.line(data, colour, width)

    def polygon(self, points, fill, **style):
        self.path(polyline(points) + "Z", fill, **style)

    def rect(self, x, y, width, height, fill, radius=0, **style):
        right, bottom = x + width, y + height
        if not radius:
            return self.polygon([(x, y), (right, y), (right, bottom), (x, bottom)], fill, **style)
        self.path(
            f"M{x + radius} {y} L{right - radius} {y} Q{right} {y} {right} {y + radius} "
            f"L{right} {bottom - radius} Q{right} {bottom} {right - radius} {bottom} "
            f"L{x + radius} {bottom} Q{x} {bottom} {x} {bottom - radius} L{x} {y + radius} Q{x} {y} {x + radius} {y}Z",
            fill,
            **style,
        )

    def ellipse(self, x, y, rx, ry, fill, **style):
        with self.transformed(rx, 0, 0, ry, x, y):
            k = ARC
            self.path(
                f"M1 0 C1 {k} {k} 1 0 1 C-{k} 1 -1 {k} -1 0 C-1 -{k} -{k} -1 0 -1 C{k} -1 1 -{k} 1 0Z", fill, **style
            )

    def circle(self, x, y, radius, fill, **style):
        self.ellipse(x, y, radius, radius, fill, **style)

    def star(self, x, y, radius, fill, tips=5, waist=0.5, **style):
        outer, inner = around(tips, radius, -90), around(tips, radius * waist, -90 + 180 / tips)
        self.polygon([(x + dx, y + dy) for pair in zip(outer, inner) for dx, dy in pair], fill, **style)

    def sparkle(self, x, y, radius, colour=WHITE):
        self.star(x, y, radius, colour, tips=4, waist=0.3, edge=0)

    def ball(self, x, y, radius, colour, edge=1):
        """A sphere lit from the upper left."""
        self.circle(x, y, radius, shade(colour), edge=edge)
        self.circle(x - radius * 0.1, y - radius * 0.12, radius * 0.76, colour, edge=0)
        self.ellipse(x - radius * 0.35, y - radius * 0.4, radius * 0.22, radius * 0.17, light(colour, 0.7), edge=0)

    def puffs(self, circles, colour, edge=1, ink=INK, depth=0.22):
        """Circles (x, y, radius) merged into one outlined mass: foliage, curls, clouds."""
        if edge:
            for x, y, radius in circles:
                self.circle(x, y, radius, None, edge=edge * 2, ink=ink)
        for x, y, radius in circles:
            self.circle(x, y, radius, shade(colour, depth), edge=0)
        for x, y, radius in circles:
            self.circle(x - radius * 0.1, y - radius * 0.17, radius * 0.8, colour, edge=0)

    def bounds(self):
        """Left, top, width and height of everything drawn, in whole pixels."""
        lefts, tops, rights, bottoms = zip(*(bounds for _, bounds, _ in self._shapes))
        left, top = math.floor(min(lefts)), math.floor(min(tops))
        return left, top, math.ceil(max(rights)) - left, math.ceil(max(bottoms)) - top

    def save(self, address, frame=None):
        """Writes what lies within `frame` (by default everything) as the sprite `address`, and returns the frame."""
        left, top, width, height = frame = frame or self.bounds()
        lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{left} {top} {width} {height}">'
        ]
        for colours, name in self._gradients.items():
            step = 1 / (len(colours) - 1)
            stops = "".join(f'<stop offset="{i * step:.2g}" stop-color="{c}"/>' for i, c in enumerate(colours))
            lines.append(f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>')
        lines.append('<g stroke-linejoin="round" stroke-linecap="round">')
        for text, (x0, y0, x1, y1), area in self._shapes:
            if not (x1 > left and x0 < left + width and y1 > top and y0 < top + height):
                continue
            # Qt paints a path at a cost that grows with all of its outline, seen or not, so an area that reaches far
            # beyond the frame is cut to it first.
            if area and (x1 - x0 > 2 * width or y1 - y0 > 2 * height):
                text = cut(*area, frame)
            if text:
                lines.append(text)
        file = SPRITES / f"{address}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("\n".join(lines) + "\n</g></svg>\n")
        return frame

    def _place(self, x, y):
        a, b, c, d, e, f = self._matrix
        return a * x + c * y + e, b * x + d * y + f

    def _paint(self, fill):
        if isinstance(fill, tuple):
            return f"url(#{self._gradients.setdefault(fill, f'g{len(self._gradients)}')})"
        return fill or "none"


def flattened(commands):
    """The outlines of a path as polygons, its curves as short straight steps."""
    outlines, outline = [], []
    for command, points in commands:
        if command == "M":
            outline = [points[0]]
            outlines.append(outline)
        elif command == "L":
            outline += points
        elif command in "QC":
            controls = [outline[-1], *points]
            length = sum(math.dist(a, b) for a, b in zip(controls, controls[1:]))
            steps = max(2, math.ceil(length / 6))
            for step in range(1, steps + 1):
                at, curve = step / steps, controls
                while len(curve) > 1:
                    curve = [(a[0] + (b[0] - a[0]) * at, a[1] + (b[1] - a[1]) * at) for a, b in zip(curve, curve[1:])]
                outline.append(curve[0])
    return outlines


def clipped(outline, left, top, right, bottom):
    """The part of a polygon within a rectangle (each side in turn cuts off what lies beyond it)."""
    sides = (
        lambda p: p[0] >= left,
        lambda p: p[0] <= right,
        lambda p: p[1] >= top,
        lambda p: p[1] <= bottom,
    )
    crossings = (
        lambda a, b: (left, a[1] + (b[1] - a[1]) * (left - a[0]) / (b[0] - a[0])),
        lambda a, b: (right, a[1] + (b[1] - a[1]) * (right - a[0]) / (b[0] - a[0])),
        lambda a, b: (a[0] + (b[0] - a[0]) * (top - a[1]) / (b[1] - a[1]), top),
        lambda a, b: (a[0] + (b[0] - a[0]) * (bottom - a[1]) / (b[1] - a[1]), bottom),
    )
    for inside, crossing in zip(sides, crossings):
        kept = []
        for a, b in zip(outline[-1:] + outline[:-1], outline):
            if inside(b):
                if not inside(a):
                    kept.append(crossing(a, b))
                kept.append(b)
            elif inside(a):
                kept.append(crossing(a, b))
        outline = kept
        if not outline:
            break
    return outline


def cut(commands, style, width, frame):
    """A filled path cut to the frame, with a margin that keeps the new edges and their outline out of sight."""
    left, top, frame_width, frame_height = frame
    margin = 8 + width
    outlines = [
        clipped(outline, left - margin, top - margin, left + frame_width + margin, top + frame_height + margin)
        for outline in flattened(commands)
    ]
    data = "".join(
        "M" + " L".join(f"{number(x)} {number(y)}" for x, y in outline) + "Z" for outline in outlines if len(outline) > 2
    )
    return f'<path d="{data}" {style}/>' if data else ""


def lit(colour):
    """A fill that is lit from above."""
    return light(colour, 0.22), shade(colour, 0.12)
