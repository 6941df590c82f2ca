"""Solids in the map's three-quarter view.

Positions are in tiles: x runs to the lower right, y to the lower left, z up. Things face the lower left, and are
drawn from back to front.
"""

import math
from contextlib import contextmanager

from drawing import Drawing
from palette import INK, light, shade

ACROSS, DOWN, UP = 50, 25, 56  # Pixels that one tile covers.
PIXELS_PER_UNIT = 100


def project(x, y, z=0):
    return (x - y) * ACROSS, (x + y) * DOWN - z * UP


def convex_hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 1e-6:
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def footprint(x, y, width, depth, radius=0):
    """The corners of a rectangle around (x, y), rounded off by `radius`."""
    radius = min(radius, width / 2, depth / 2)
    points = []
    for quarter, (side_x, side_y) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        for step in (0, 22.5, 45, 67.5, 90) if radius else (0,):
            angle = math.radians(90 * quarter + step)
            points.append(
                (
                    x + side_x * (width / 2 - radius) + radius * math.cos(angle),
                    y + side_y * (depth / 2 - radius) + radius * math.sin(angle),
                )
            )
    return points


def spread(count, length):
    """The middles of `count` equal parts of a length that is centred on 0."""
    return [length * ((i + 0.5) / count - 0.5) for i in range(count)]


class IsoDrawing(Drawing):
    """With `turned`, x and y trade places: the thing faces the lower right and is still lit from the left."""

    def __init__(self, pen=2.2, turned=False):
        super().__init__(pen)
        self._side = -1 if turned else 1

    def point(self, x, y, z=0):
        across, down = project(x, y, z)
        return across * self._side, down

    def standing(self, x, y, z=0, scale=1, pen_scale=1):
        """Moves the origin to a place, for a solid or a flat picture that stands there."""
        return self.at(*self.point(x, y, z), scale, pen_scale=pen_scale)

    def floor(self, z=0):
        """Draws flat shapes in (x, y) on a level surface."""
        return self.transformed(*self.point(1, 0), *self.point(0, 1), *self.point(0, 0, z))

    def front(self, y):
        """Draws flat shapes in (x, z) on a wall that faces the lower left."""
        return self.transformed(*self.point(1, 0), 0, -UP, *self.point(0, y))

    def side(self, x):
        """Draws flat shapes in (y, z) on a wall that faces the lower right."""
        return self.transformed(*self.point(0, 1), 0, -UP, *self.point(x, 0))

    @contextmanager
    def decal(self, x, z, size, pen_scale=0.7):
        """Puts a picture of 128 pixels on the current wall, `size` tiles wide and never mirrored."""
        reading = math.copysign(1, self._matrix[0])
        with self.transformed(reading * size / 128, 0, 0, -size / 128, x, z, pen_scale):
            yield

    def sheet(self, corners, fill, **style):
        self.polygon([self.point(*corner) for corner in corners], fill, **style)

    def rod(self, start, end, colour, width=1.4):
        self.tube([self.point(*start), self.point(*end)], colour, width)

    def shadow(self, width, depth, x=0, y=0, radius=0.3):
        with self.floor():
            self.polygon(footprint(x + 0.08, y, width + 0.25, depth + 0.15, radius), INK, edge=0, opacity=0.16)

    def solid(self, base, cap, colour, top=None, edge=1):
        """A convex body between two outlines in pixels, whose points correspond."""
        outline = convex_hull(base + cap)
        self.polygon(outline, colour, edge=0)
        nearest = max(range(len(base)), key=lambda i: round(base[i][1], 3))
        right = [i for i in range(len(base)) if base[i][0] >= base[nearest][0] - 1e-6]
        self.polygon(convex_hull([base[i] for i in right] + [cap[i] for i in right]), shade(colour), edge=0)
        self.polygon(cap, top or light(colour), edge=0.4 * edge, ink=shade(colour, 0.45))
        if edge:
            self.polygon(outline, None, edge=edge)

    def box(self, x, y, z, width, depth, height, colour, radius=0, top=None, taper=1, edge=1):
        base = [self.point(*corner, z) for corner in footprint(x, y, width, depth, radius)]
        cap = [self.point(*at, z + height) for at in footprint(x, y, width * taper, depth * taper, radius * taper)]
        self.solid(base, cap, colour, top, edge)

    def drum(self, x, y, z, radius, height, colour, top=None, taper=1):
        """An upright cylinder, or a cone when `taper` is 0."""
        low, high, rise = radius * ACROSS * math.sqrt(2), radius * ACROSS * math.sqrt(2) * taper, -height * UP
        body = f"M{-high} {rise} L{-low} 0 C{-low} {low * 0.667} {low} {low * 0.667} {low} 0 L{high} {rise}Z"
        with self.standing(x, y, z):
            self.path(body, colour, edge=0)
            shaded = (
                f"M{high * 0.3} {rise} L{low * 0.3} {low * 0.47} Q{low * 0.96} {low * 0.36} {low} 0 L{high} {rise}Z"
            )
            self.path(shaded, shade(colour), edge=0)
            self.path(body, None)
            if taper:
                self.ellipse(0, rise, high, high / 2, top or light(colour))

    def disc(self, x, y, z, radius, fill, **style):
        with self.floor(z):
            self.circle(x, y, radius, fill, **style)

    def orb(self, x, y, z, pixels, colour, edge=0.8):
        self.ball(*self.point(x, y, z), pixels, colour, edge)

    def legs(self, width, depth, height, colour, x=0, y=0):
        for corner in sorted(footprint(x, y, width, depth), key=sum):
            self.rod((*corner, 0.02), (*corner, height), colour, 1.8)

    def icon(self, draw, x, y, z, size):
        """Stands a picture of 128 pixels, such as a currency icon, on a place."""
        with self.standing(x, y, z + size * 0.42, size * UP / 128, pen_scale=0.75):
            draw(self)
