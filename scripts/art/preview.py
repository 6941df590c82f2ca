"""Composes the hub from its layout and sprites, as the game would, into a picture."""

import argparse
import json
import subprocess

from drawing import SPRITES
from hub import LAYOUT, world_data

OPEN_AT_START = ("Entrance", "BingoHall")
ROOMS, OBJECTS, CLOUDS = 1, 2, 3


def pieces(layout, style):
    """Yields (layer, order, sprite, position) for a new player's map, or for one furnished throughout in `style`."""
    spots = {spot["id"]: spot for section in world_data("sections") for spot in section.get("spots", ())}
    furniture = {item["type"]: item["asset"] for item in world_data("items") if item["asset"].endswith(style or "01")}

    def piece(layer, entry, sprite=None):
        return layer, entry["order"], sprite or entry["sprite"], entry["position"]

    yield from ((0, 0, tile, (0, 0)) for tile in layout["ground"])
    yield from (piece(OBJECTS, prop) for prop in layout["props"])
    for section in layout["sections"]:
        locked = not style and section["name"] not in OPEN_AT_START
        for key in ("dust",) if locked and "dust" in section else ("background",):
            if key in section:
                yield piece(ROOMS, section, section[key])
        for place in section.get("spots", ()):
            spot = spots[place["id"]]
            if asset := furniture[spot["itemType"]] if style else spot.get("placeholder"):
                yield piece(OBJECTS, place, f"ClubItemSprites/{asset}.png")
        yield from (piece(OBJECTS, node) for node in section.get("gameNodes", []) + section.get("tradeNodes", []))
        yield from (piece(CLOUDS, cloud) for cloud in section.get("clouds", ()) if locked)

    car = "BaseWorldSprites/Vehicles/w_vehicle_{}_{}.png"
    views = {"Up": "back", "Down": "front", "Left": "left", "Right": "right"}
    yield from (piece(OBJECTS, parked, car.format("carblue", "back")) for parked in layout["parkedCars"])
    for way, name in zip(layout["carRoutes"], ("cartaxi", "cargreen", "carturbo", "carwhite")):
        yield on_the_way(car.format(name, views[way["directions"][0]]), way["points"], 0.8)
    yield from (on_the_way(boat["sprite"], boat["points"], 0.7) for boat in layout["boats"])
    yield from (on_the_way(frames[0], way, 0.7) for frames, way in zip(layout["walkers"], layout["walks"]))


def on_the_way(sprite, points, share):
    x, y = (start + (end - start) * share for start, end in zip(*points[:2]))
    return OBJECTS, -100 * y, sprite, (x, y)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture")
    parser.add_argument("--style", choices=("01", "02", "03"), help="show everything built and furnished")
    parser.add_argument("--camera", nargs=3, type=float, metavar=("X", "Y", "HALF_HEIGHT"))
    options = parser.parse_args()

    layout = json.loads(LAYOUT.read_text())
    x, y, half = options.camera or (*layout["cameraStart"], 5)
    view = f"{x - half * 16 / 9} {-y - half} {half * 32 / 9} {half * 2}"
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="{view}">']
    for index, (_, _, address, (x, y)) in enumerate(sorted(pieces(layout, options.style), key=lambda p: p[:2])):
        sprite = layout["sprites"][address]
        (width, height), (across, up) = sprite["size"], sprite["centre"]
        text = (
            (SPRITES / address)
            .with_suffix(".svg")
            .read_text()
            .replace('id="', f'id="s{index}')
            .replace("url(#", f"url(#s{index}")
        )
        parts.append(
            f'<g transform="translate({x + across - width / 2} {-y - up - height / 2}) scale(0.01)">{text}</g>'
        )
    subprocess.run(
        ["rsvg-convert", "-u", "-o", options.picture], input="\n".join(parts) + "</svg>", text=True, check=True
    )


if __name__ == "__main__":
    main()
