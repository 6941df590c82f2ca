"""Draws every sprite of the hub and writes the layout from which its scene is built (see docs/content.md)."""

import json
import math
import random

import buildings
import delivery
import furniture_indoor
import furniture_outdoor
import ground
import junk
import plan
import rooms
import scenery
from drawing import ROOT
from iso import PIXELS_PER_UNIT, IsoDrawing, convex_hull, project
from styles import STYLES

LAYOUT = ROOT / "content" / "config" / "Hub" / "Layout.json"
FURNITURE_SCALE = 1.12
GROUND_TILE = (750, 825)
WALKER_COUNT = 8
CAR_FRAME, WALKER_FRAME = (-84, -84, 168, 132), (-30, -98, 60, 108)
CAR_VIEWS = {"front": (False, True), "back": (False, False), "right": (True, True), "left": (True, False)}
WOODLAND = (
    ("tree_green",) * 4
    + ("tree_plum", "tree_blossom", "cypress") * 2
    + ("tree_gold", "bush", "bush_pink", "bush_white")
)


def world_data(topic):
    return json.loads((ROOT / "server" / "world" / f"{topic}.json").read_text())[topic]


def units(*pixels):
    return [round(value / PIXELS_PER_UNIT, 3) + 0 for value in pixels]


def position(x, y, z=0):
    across, down = project(x, y, z)
    return units(across, -down)


def placed(x, y):
    """What stands lower on the map is drawn later."""
    return {"position": position(x, y), "order": round(project(x, y)[1])}


def outline(plot, z=0):
    x, y, width, depth = plot
    return [position(*corner, z) for corner in ((x, y), (x + width, y), (x + width, y + depth), (x, y + depth))]


def moved(corner, x, y):
    return corner[0] + x, corner[1] + y


class Hub:
    def __init__(self):
        self.sprites = {}
        self.items = world_data("items")

    def keep(self, address, drawing, frame=None):
        """Saves a sprite and notes where it lies around its origin."""
        left, top, width, height = drawing.save(address, frame)
        self.sprites[f"{address}.png"] = {
            "size": units(width, height),
            "centre": units(left + width / 2, -top - height / 2),
        }
        return f"{address}.png"

    def draw(self, address, draw, *arguments, turned=False, scale=1, frame=None):
        d = IsoDrawing(turned=turned)
        with d.standing(0, 0, scale=scale):
            draw(d, *arguments)
        return self.keep(address, d, frame)

    def ground(self):
        d = IsoDrawing()
        ground.draw_ground(d)
        # The clubhouse's platform never changes, so it is part of the ground rather than a picture over it.
        with d.standing(0, 0):
            rooms.draw_foundation(d)
        left, bottom, width, height = (value * PIXELS_PER_UNIT for value in plan.BOUNDS)
        tiles = []
        for row, y in enumerate(range(-bottom - height, -bottom, GROUND_TILE[1])):
            for column, x in enumerate(range(left, left + width, GROUND_TILE[0])):
                # Neighbours overlap a little, so that no seam shows at any zoom.
                frame = (x - 4, y - 4, GROUND_TILE[0] + 8, GROUND_TILE[1] + 8)
                tiles.append(self.keep(f"BaseWorldSprites/Ground/tile_{row}_{column}", d, frame))
        return tiles

    def props(self):
        addresses = {
            name: self.draw(f"BaseWorldSprites/Buildings/{name}", draw) for name, draw in buildings.BUILDINGS.items()
        }
        addresses |= {name: self.draw(f"BaseWorldSprites/Props/{name}", draw) for name, draw in scenery.PROPS.items()}
        addresses["gateway"] = self.draw("BaseWorldSprites/Props/gateway", buildings.gateway, turned=True)
        props = [*plan.LANDMARKS, ("gateway", *plan.GATEWAY), *(("lantern", *at) for at in plan.LANTERNS), *woodland()]
        for district in plan.DISTRICTS.values():
            props += [(name, *moved(district.corner, x, y)) for name, x, y in district.props]
        return [
            {"sprite": addresses[name], **placed(x, y)} for name, x, y in sorted(props, key=lambda prop: sum(prop[1:]))
        ]

    def spot(self, spot, corner, x, y, turned=False):
        addresses = []
        for item in (item for item in self.items if item["type"] == spot["itemType"]):
            kind, style = item["asset"].split("_")[-2:]
            draw = getattr(furniture_indoor, kind, None) or getattr(furniture_outdoor, kind)
            addresses.append(
                self.draw(f"ClubItemSprites/{item['asset']}", draw, STYLES[style], turned=turned, scale=FURNITURE_SCALE)
            )
        if "placeholder" in spot:
            draw = getattr(junk, spot["placeholder"].split("_")[-1])
            self.draw(f"ClubItemSprites/{spot['placeholder']}", draw, scale=FURNITURE_SCALE)
        x, y = moved(corner, x, y)
        return {"id": spot["id"], **placed(x, y), "bubble": self.above(addresses[0], x, y)}

    def above(self, address, x, y):
        sprite, (across, up) = self.sprites[address], position(x, y)
        return [across, round(up + sprite["centre"][1] + sprite["size"][1] / 2, 2)]

    def spots(self, section, corner, places):
        return [self.spot(spot, corner, *place) for spot, place in zip(section.get("spots", ()), places, strict=True)]

    def room(self, section, room):
        name = section["name"]
        return {
            "inside": bool(room.wall),
            **placed(*room.corner),
            "background": self.draw(f"BaseWorldSprites/Rooms/{name}", rooms.draw_room, room),
            "dust": self.draw(f"BaseWorldSprites/Rooms/{name}_dust", dusty, room),
            "shape": [position(*moved(room.corner, x, y), z) for x, y, z in rooms.silhouette(room)],
            "lock": position(*moved(room.corner, 3, 3), 0.6),
            "box": position(*moved(room.corner, 4.8, 4.8)),
            "spots": self.spots(section, room.corner, room.spots),
        }

    def nodes(self, kind, district, places):
        nodes = []
        for node, place in places.items():
            x, y = moved(district.corner, *place)
            address = f"BaseWorldSprites/Buildings/{kind}_{node}.png"
            nodes.append({"id": node, "sprite": address, **placed(x, y), "sign": self.above(address, x, y)})
        return nodes

    def district(self, section, district):
        size, index = plan.DISTRICT_SIZE, list(plan.DISTRICTS).index(section["name"])
        grid = sorted(((x, y) for x in (1.6, 6.4, 11.2) for y in (1.6, 6.4, 11.2)), key=sum)
        clouds = [
            {
                "sprite": self.draw(f"BaseWorldSprites/Clouds/cloud_{number % 4}", scenery.cloud, number % 4),
                **placed(*moved(district.corner, *place)),
            }
            for number, place in enumerate(grid, index)
        ]
        return {
            "position": position(*moved(district.corner, size / 2, size / 2)),
            "shape": outline((*district.corner, size, size)),
            "lock": position(*moved(district.corner, size / 2, size / 2), 0.6),
            "cloudsIndex": index,
            "clouds": clouds,
            "gameNodes": self.nodes("game", district, district.game_nodes),
            "tradeNodes": self.nodes("trade", district, district.trade_nodes),
            "spots": self.spots(section, district.corner, district.spots),
        }

    def section(self, section):
        name = section["name"]
        entry = {key: section[key] for key in ("type", "name", "parent") if key in section}
        if name in rooms.ROOMS:
            entry |= self.room(section, rooms.ROOMS[name])
        elif name in plan.DISTRICTS:
            entry |= self.district(section, plan.DISTRICTS[name])
        elif name == "Clubhouse":
            # The map has the platform in its ground; the catalog shows it on its own.
            self.draw("BaseWorldSprites/Rooms/Clubhouse", rooms.draw_foundation)
            entry |= {**placed(0, 0), "order": -1000}
        return entry

    def traffic(self):
        for name, colour in scenery.CARS.items():
            for view, (turned, approaching) in CAR_VIEWS.items():
                self.draw(
                    f"BaseWorldSprites/Vehicles/w_vehicle_{name}_{view}",
                    scenery.car,
                    colour,
                    name,
                    approaching,
                    turned=turned,
                    frame=CAR_FRAME,
                )
        walkers = [
            [
                self.draw(
                    f"BaseWorldSprites/People/walker_{index}_{step}", scenery.walker, index, stride, frame=WALKER_FRAME
                )
                for step, stride in enumerate((-1, 1))
            ]
            for index in range(WALKER_COUNT)
        ]
        boats = [self.draw(f"BaseWorldSprites/Vehicles/{name}", draw) for name, draw in scenery.BOATS.items()]
        return {
            "parkedCars": [{**placed(*place), "direction": "Up"} for place in plan.PARKED_CARS],
            "carRoutes": [
                {"points": route(way), "directions": list(map(heading, way, way[1:]))} for way in plan.CAR_ROUTES
            ],
            "boats": [{"sprite": boat, "points": route(way)} for boat, way in zip(boats, plan.BOAT_ROUTES)],
            "walkers": walkers,
            "walks": [route(way) for way in plan.WALKS],
        }

    def delivery(self):
        """The truck's way and its stop, the parcel that it puts down, and the vault that drops in from above."""
        way = plan.TRUCK_ROUTE
        return {
            "truck": {
                "points": route(way),
                "directions": list(map(heading, way, way[1:])),
                "sprites": {
                    "Down": self.draw("BaseWorldSprites/Delivery/truck_front", delivery.truck),
                    "Right": self.draw("BaseWorldSprites/Delivery/truck_right", delivery.truck, turned=True),
                },
            },
            "box": {**placed(*plan.PARCEL), "sprite": self.draw("BaseWorldSprites/Delivery/box", delivery.box),
                    "lid": self.draw("BaseWorldSprites/Delivery/box_lid", delivery.lid)},
            "vault": {**placed(*plan.VAULT), "sprite": "ClubItemSprites/Delivery/c_delivery_safe.png"},
        }

    def layout(self):
        left, bottom, width, height = plan.BOUNDS
        return {
            "bounds": {"min": [left, bottom], "max": [left + width, bottom + height]},
            "cameraStart": position(*plan.CAMERA_START),
            "ground": self.ground(),
            "props": self.props(),
            "sections": [self.section(section) for section in world_data("sections")],
            "areas": areas(),
            **self.traffic(),
            "delivery": self.delivery(),
            "sprites": dict(sorted(self.sprites.items())),
        }


def dusty(d, room):
    """The room as it stands locked. One picture in place of two that lie over each other is half the work to draw."""
    rooms.draw_room(d, room)
    rooms.draw_dust(d, room)


def route(way):
    return [position(*point) for point in way]


def heading(start, end):
    if start[1] == end[1]:
        return "Right" if end[0] > start[0] else "Left"
    return "Down" if end[1] > start[1] else "Up"


# Where the camera looks at a place from a little off its plot's middle, in map units: from the plaza's middle the
# market's sign, below to the left, would lie behind the HUD's bottom buttons, so the camera looks from further up.
CAMERA_NUDGES = {"Plaza": (0, 1.25)}


def areas():
    """Each place of the map: its plot with what stands on it, up to the signs over its nodes. The camera reports the
    place that the middle of its view stands over, so that the places must not overlap, and a node that the camera
    centres on must lie in its own place."""
    plots = {"Clubhouse": plan.CLUBHOUSE}
    plots |= {
        name: (*district.corner, plan.DISTRICT_SIZE, plan.DISTRICT_SIZE) for name, district in plan.DISTRICTS.items()
    }
    types = {section["name"]: section["type"] for section in world_data("sections")}
    return [
        {"id": types[name], "target": nudged(name, position(x + width / 2, y + depth / 2)), "shape": standing(plot)}
        for name, plot in plots.items()
        for x, y, width, depth in [plot]
    ]


def nudged(name, target):
    return [round(value + nudge, 3) + 0 for value, nudge in zip(target, CAMERA_NUDGES.get(name, (0, 0)))]


def standing(plot):
    """The outline of the plot and of what stands on it, as the map shows them."""
    corners = [corner for z in (0, plan.STANDING_HEIGHT) for corner in outline(plot, z)]
    return [[round(x, 3) + 0, round(y, 3) + 0] for x, y in convex_hull(corners)]


def woodland():
    """Trees and bushes wherever they neither stand on nor hide anything."""
    rng = random.Random(5)
    taken = [ground.grown(plan.CLUBHOUSE, 1.2), *plan.FOOTPATHS, *(ground.grown(road, 1) for road in plan.ROADS)]
    taken += [(*room.corner, rooms.SIZE, rooms.SIZE) for room in rooms.ROOMS.values()]
    taken += [(*district.corner, plan.DISTRICT_SIZE, plan.DISTRICT_SIZE) for district in plan.DISTRICTS.values()]
    taken += [(x - 2, y - 2, 4, 4.4) for name, x, y in plan.LANDMARKS if name.startswith("house")]
    plants = []
    for x, y in ground.scatter(rng, 1500):
        name = rng.choice(WOODLAND)
        covered = (-0.4, 0.4) if name.startswith("bush") else (-0.4, 0.6, 1.6)
        if y > 22 or any(
            ground.contains(ground.grown(plot, 0.4), x - back, y - back) for plot in taken for back in covered
        ):
            continue
        if all(math.dist((x, y), other[1:]) > 2.5 for other in plants):
            plants.append((name, x, y))
    return plants


def to_text(value, indent=0):
    """JSON with one small record on each line."""
    line = json.dumps(value)
    if len(line) <= 130 or not isinstance(value, (dict, list)):
        return line
    if isinstance(value, dict):
        brackets, entries = "{}", [f'"{key}": {to_text(entry, indent + 2)}' for key, entry in value.items()]
    else:
        brackets, entries = "[]", [to_text(entry, indent + 2) for entry in value]
    body = ",\n".join(" " * (indent + 2) + entry for entry in entries)
    return f"{brackets[0]}\n{body}\n{' ' * indent}{brackets[1]}"


def main():
    hub = Hub()
    hub.draw("ClubItemSprites/Delivery/c_delivery_safe", furniture_indoor.vault)
    LAYOUT.parent.mkdir(parents=True, exist_ok=True)
    LAYOUT.write_text(to_text(hub.layout()) + "\n")


if __name__ == "__main__":
    main()
