"""Writes the hub's map and its furniture templates from the layout (see docs/content.md).

content/templates/Clubhouse/WorldMap.qml is the map: ground, rooms, objects, clouds and what moves, in four layers.
content/templates/ClubItemPrefabs/ holds one template for each furniture and junk sprite.
"""

import json

from drawing import ROOT

LAYOUT = ROOT / "content" / "config" / "Hub" / "Layout.json"
TEMPLATES = ROOT / "content" / "templates"
UNIT = 100
# Driving cars keep their looks; the parked ones are drawn at random by the game.
ROUTE_CARS = ("cartaxi", "cargreen", "carturbo", "carwhite")
CAR_VIEWS = {"Up": "back", "Down": "front", "Left": "left", "Right": "right"}
# In template units a second.
WALKER_SPEED, BOAT_SPEED, CAR_SPEED = 55, 45, 260


def number(value):
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


def point(position, origin=(0, 0)):
    """A world position as a point of the template, seen from `origin`, which is also a world position."""
    return (position[0] - origin[0]) * UNIT, -(position[1] - origin[1]) * UNIT


def qt_point(position, origin=(0, 0)):
    x, y = point(position, origin)
    return f"Qt.point({number(x)}, {number(y)})"


class Writer:
    def __init__(self, layout):
        self.layout = layout
        self.lines = []
        self.depth = 0

    def line(self, text=""):
        self.lines.append("    " * self.depth + text if text else "")

    def open(self, text):
        self.line(text + " {")
        self.depth += 1

    def close(self):
        self.depth -= 1
        self.line("}")

    def picture(self, sprite, position, origin, extra="", source=None):
        """A sprite placed as the layout places it, in an item whose origin is the world position `origin`. `source`
        may bind the picture to other sprites that the layout places alike."""
        entry = self.layout["sprites"][sprite]
        (width, height), (across, up) = entry["size"], entry["centre"]
        x, y = point((position[0] + across, position[1] + up), origin)
        left, top = x - width * UNIT / 2, y - height * UNIT / 2
        source = source or f'"{sprite}"'
        self.line(
            f'Picture {{ {extra}source: {source}; x: {number(left)}; y: {number(top)}; '
            f"width: {number(width * UNIT)}; height: {number(height * UNIT)} }}"
        )


def write_lock_and_box(out):
    """The lock over a section that is not built, and the box of its furniture that waits to be placed."""
    out.open("component SectionLock: Item")
    out.line('View { type: "ClubhouseSectionLockedComponent"; property Item levelRequiredText: level.label }')
    out.line("Collider { x: -75; y: -75; width: 150; height: 150; round: true }")
    out.open("Item")
    out.line("id: body")
    out.line('Slab { objectName: "lockFace"; x: -65; y: -65; width: 130; height: 130; radius: 65; color: Theme.disabled; '
             "lip: 10; shadow: 10 }")
    out.line("Slab { id: ready; x: -65; y: -65; width: 130; height: 130; radius: 65; color: Theme.gold; lip: 10; "
             "shadow: 10; gloss: true; opacity: 0 }")
    out.line('Icon { x: -44; y: -52; width: 88; name: "lock" }')
    out.line("Badge { id: level; x: 22; y: 22; color: Theme.plum }")
    out.close()
    out.open("StateAnimator")
    out.line("id: lockAnimator")
    out.line("parameters: ({ isLocked: true })")
    out.line('Clip { name: "Locked" }')
    out.open("Clip")
    # Not from "Open", or the lock would stand up again as it opens.
    out.line('name: "Ready"; from: ["Locked", "Locking"]; when: !lockAnimator.parameters.isLocked')
    out.line('Track { target: ready; property: "opacity"; times: [0, 0.25]; values: [0, 1] }')
    out.line('Track { target: level; property: "opacity"; times: [0, 0.25]; values: [1, 0] }')
    out.close()
    out.open("Clip")
    out.line('name: "Locking"; from: ["Ready"]; when: lockAnimator.parameters.isLocked')
    out.line('Track { target: ready; property: "opacity"; times: [0, 0.25]; values: [1, 0] }')
    out.line('Track { target: level; property: "opacity"; times: [0, 0.25]; values: [0, 1] }')
    out.close()
    out.open("Clip")
    out.line('name: "Open"; trigger: "open"')
    out.line('Track { target: body; property: "scale"; times: [0, 0.15, 0.35]; values: [1, 1.25, 0]; ease: "InBack" }')
    out.close()
    out.close()
    out.close()
    out.line()
    out.open("component SectionBox: Item")
    out.open("View")
    out.line('type: "ClubhouseEmptySectionBox"')
    out.line("property Item scaleTransform: crate")
    out.line("property Item itemCounterTransform: count")
    out.line("property Item centerTransform: centre")
    out.line("property Item collider: area")
    out.line("property Item unplacedItemCountText: count.label")
    out.close()
    out.line("Collider { id: area; x: -70; y: -110; width: 140; height: 130 }")
    out.line("Item { id: centre; y: -45 }")
    out.line('Picture { id: crate; property point pivot: Qt.point(0.5, 1); x: -60; y: -120; width: 120; height: 120; '
             'source: "Currencies/Supplies" }')
    out.line("Badge { id: count; property point pivot: Qt.point(0.5, 0.5); x: 18; y: -132; color: Theme.daub }")
    out.close()
    out.line()


def write_map(layout):
    out = Writer(layout)
    out.line("// Written by scripts/art/world_scene.py from Hub/Layout: change the layout's scripts, not this file.")
    out.line("import Plumtide.Kit")
    out.line()
    out.line("// The hub in four layers, drawn in this order: ground, rooms, objects, clouds. Within a layer a higher z")
    out.line("// is drawn later; whatever moves takes its y.")
    out.open("World")
    out.line("id: world")
    out.line('objectName: "world"')
    out.line("property Item inputSystem: tapSystem")
    out.line("property Item townMap: townMap")
    out.line("// Where the world's sounds are heard from, once the camera has taken over from the UI.")
    out.line('View { type: "Platform::Listener"; widget: true }')
    out.line()
    write_lock_and_box(out)

    sections = layout["sections"]
    by_type = {section["type"]: section for section in sections}
    children = {section["type"]: [] for section in sections}
    for section in sections:
        if "parent" in section:
            children[section["parent"]].append(section["type"])
    tops = [section["type"] for section in sections if "parent" not in section]

    def views(names):
        return "[" + ", ".join(names) + "]"

    out.open("View")
    out.line('type: "WorldView"')
    out.line("property Item cameraController: camera")
    out.line(f"property var customizableParentSections: {views(f'section{t}' for t in tops)}")
    out.line("property Item clubhouseRewardItemsContainer: rewardBubbles")
    out.line("property Item clubhouseUtilityItemContainer: utilityBubbles")
    out.line("property Item clubhouseIndicatorTarget: clubhouseTarget")
    areas = views("area" + str(area["id"]) for area in layout["areas"])
    out.line(f"property var townAreas: {areas}")
    out.line("property Item cloudsManager: clouds")
    out.line("property Item deliveryView: delivery")
    out.close()
    out.line()

    (left, bottom), (right, top) = layout["bounds"]["min"], layout["bounds"]["max"]
    out.open("Item")
    out.line("id: camera")
    out.line('objectName: "camera"')
    out.line(f"x: {number(point(layout['cameraStart'])[0])}; y: {number(point(layout['cameraStart'])[1])}")
    out.open("View")
    out.line('type: "CameraController"')
    out.line("property var cameras: [world]")
    out.line("property Item cameraBounds: bounds")
    out.line("property Item collider: cameraCollider")
    out.line("property Item audioListener: world")
    out.line("property real dampening: 10")
    out.line("property real inertia: 0.6")
    out.close()
    # The camera reports the place that the middle of the view stands over.
    out.line('Collider { id: cameraCollider; objectName: "cameraCollider"; width: 10; height: 10; isTrigger: true; '
             "physicsLayer: 1 }")
    out.close()
    out.open("Item")
    out.line("id: bounds")
    out.open("View")
    out.line('type: "CameraBounds"')
    out.line(f"property point position: Qt.point({number((left + right) / 2)}, {number((bottom + top) / 2)})")
    out.line(f"property point size: Qt.point({number(right - left)}, {number(top - bottom)})")
    out.close()
    out.close()
    write_delivery_view(out, layout["delivery"])
    out.line('Item { id: tapSystem; View { type: "InputTapSystem"; property Item camera: world; '
             'property real holdMoveDeadZone: 24 } }')
    out.line(f"Item {{ id: clubhouseTarget; x: {number(point(layout['areas'][0]['target'])[0])}; "
             f"y: {number(point(layout['areas'][0]['target'])[1])} }}")
    out.line()

    write_town(out, layout, by_type)

    # Ground and rooms stand still: drawn as one picture of opaque tiles, so that what lies under a floor is not drawn.
    out.open("Still")
    out.line("id: scenery")
    out.open("Item")
    out.line("id: ground")
    for tile in layout["ground"]:
        out.picture(tile, (0, 0), (0, 0))
    out.close()
    out.line()

    out.open("Item")
    out.line("id: rooms")
    out.line("z: 1")
    for section in sections:
        kind = section["type"]
        origin = section.get("position", (0, 0))
        out.open("Item")
        out.line(f"id: section{kind}")
        out.line(f'objectName: "section_{section["name"]}"')
        x, y = point(origin)
        out.line(f"x: {number(x)}; y: {number(y)}; z: {section.get('order', 0)}")
        if "background" in section:
            out.picture(section["background"], origin, origin, f"id: background{kind}; ")
        if "dust" in section:
            out.picture(section["dust"], origin, origin, f"id: dust{kind}; objectName: \"dust\"; ")
        if "shape" in section:
            corners = ", ".join(qt_point(corner, origin) for corner in section["shape"])
            out.line(f"Collider {{ points: [{corners}] }}")
        out.open("View")
        out.line('type: "CustomizableSectionView"')
        out.line(f"property int sectionType: {kind}")
        if "cloudsIndex" in section:
            out.line(f"property int cloudsMaskIndex: {section['cloudsIndex']}")
        if "dust" in section:
            out.line(f"property Item lockedBackground: dust{kind}")
            out.line(f"property Item unlockedBackground: background{kind}")
        if "background" in section:
            out.line(f"property var backgroundSpriteRenderers: [background{kind}]")
        spots = [f"spot{spot['id']}" for spot in section.get("spots", ())]
        out.line(f"property var itemSpotViews: {views(spots)}")
        out.line(f"property var sectionViews: {views(f'section{t}' for t in children[kind])}")
        if section.get("inside"):
            out.line("property bool isSectionInside: true")
        if "lock" in section:
            out.line(f"property Item lockedComponent: lock{kind}")
        if "box" in section:
            out.line(f"property Item sectionBox: box{kind}")
        out.close()
        out.close()
    out.close()
    out.close()
    out.line()

    out.open("Item")
    out.line("id: objects")
    out.line("z: 2")
    for prop in layout["props"]:
        origin = prop["position"]
        x, y = point(origin)
        out.open("Item")
        out.line(f"x: {number(x)}; y: {number(y)}; z: {prop['order']}")
        out.picture(prop["sprite"], origin, origin)
        out.close()
    for section in sections:
        for spot in section.get("spots", ()):
            x, y = point(spot["position"])
            out.open("Item")
            out.line(f"id: spot{spot['id']}")
            out.line(f'objectName: "spot_{spot["id"]}"')
            out.line(f"x: {number(x)}; y: {number(y)}; z: {spot['order']}")
            out.line(f'View {{ type: "ItemSpotView"; property int spotId: {spot["id"]}; '
                     f"property int tappingSortingLayer: {spot['order']} }}")
            out.close()
        for kind in ("gameNodes", "tradeNodes"):
            for node in section.get(kind, ()):
                origin = node["position"]
                x, y = point(origin)
                out.open("Item")
                out.line(f"x: {number(x)}; y: {number(y)}; z: {node['order']}")
                out.picture(node["sprite"], origin, origin)
                out.close()
    for index, parked in enumerate(layout["parkedCars"]):
        origin = parked["position"]
        x, y = point(origin)
        view = CAR_VIEWS[parked["direction"]]
        out.open("Item")
        out.line(f"id: parked{index}")
        out.line(f'objectName: "parkedCar{index}"')
        out.line(f"x: {number(x)}; y: {number(y)}; z: {parked['order']}")
        out.picture(f"BaseWorldSprites/Vehicles/w_vehicle_carblue_{view}.png", origin, origin,
                    f"id: parkedCar{index}; ")
        out.line(f'View {{ type: "CarRandomizer"; property string carDirection: "{parked["direction"]}"; '
                 f"property Item carRenderer: parkedCar{index}; property Item carBody: parkedCar{index} }}")
        out.close()
    write_delivery(out, layout["delivery"])
    parked = ", ".join(f"parked{index}" for index in range(len(layout["parkedCars"])))
    out.line(f'Item {{ View {{ type: "RandomAnimationVehicles"; property var carRandomizers: [{parked}] }} }}')
    for index, (route, car) in enumerate(zip(layout["carRoutes"], ROUTE_CARS)):
        points = ", ".join(qt_point(corner) for corner in route["points"])
        out.open("Mover")
        out.line(f"id: car{index}")
        out.line(f'objectName: "car{index}"')
        out.line(f"points: [{points}]")
        out.line(f"speed: {CAR_SPEED}; backAndForth: false; pause: {4 + 3 * index}")
        for leg, direction in enumerate(route["directions"]):
            sprite = f"BaseWorldSprites/Vehicles/w_vehicle_{car}_{CAR_VIEWS[direction]}.png"
            out.picture(sprite, (0, 0), (0, 0), f"visible: car{index}.leg === {leg}; ")
        out.close()
    for index, boat in enumerate(layout["boats"]):
        points = ", ".join(qt_point(corner) for corner in boat["points"])
        out.open("Mover")
        out.line(f"id: boat{index}")
        out.line(f'objectName: "boat{index}"')
        out.line(f"points: [{points}]; speed: {BOAT_SPEED}; pause: {2 + index}; mirrored: heading < 0")
        out.picture(boat["sprite"], (0, 0), (0, 0))
        out.close()
    for index, (frames, walk) in enumerate(zip(layout["walkers"], layout["walks"])):
        points = ", ".join(qt_point(corner) for corner in walk)
        out.open("Mover")
        out.line(f"id: walker{index}")
        out.line(f'objectName: "walker{index}"')
        out.line(f"points: [{points}]; speed: {WALKER_SPEED}; pause: {1 + index % 3}; mirrored: heading < 0")
        # One picture that changes its drawing at each step: hiding one of two would place the whole map afresh.
        entries = [layout["sprites"][sprite] for sprite in frames]
        placed = {(tuple(entry["size"]), tuple(entry["centre"])) for entry in entries}
        assert len(placed) == 1, f"the frames of walker {index} are placed alike"
        sources = ", ".join(f'"{sprite}"' for sprite in frames)
        out.picture(frames[0], (0, 0), (0, 0), source=f"[{sources}][walker{index}.step % {len(frames)}]")
        out.close()
    out.close()
    out.line()

    out.open("Item")
    out.line("id: clouds")
    out.line("z: 3")
    out.line('Shaded { material: "Materials/TownClouds" }')
    out.line('View { type: "TownCloudsManager"; property real fadeTime: 2.5; property Item cloudsRenderer: clouds }')
    for section in sections:
        if not section.get("clouds"):
            continue
        out.open("Item")
        out.line(f"id: clouds{section['cloudsIndex']}")
        out.line(f'objectName: "clouds{section["cloudsIndex"]}"')
        out.line(f"property int maskArea: {section['cloudsIndex']}")
        for cloud in section["clouds"]:
            origin = cloud["position"]
            x, y = point(origin)
            out.open("Item")
            out.line(f"x: {number(x)}; y: {number(y)}; z: {cloud['order']}")
            out.picture(cloud["sprite"], origin, origin)
            out.close()
        out.close()
    out.close()
    out.line()

    out.open("Item")
    out.line("id: signs")
    out.line("z: 2.5")
    for section in sections:
        for kind, view in (("gameNodes", "TownMapGameNodeSpotView"), ("tradeNodes", "TownMapTradeNodeSpotView")):
            for node in section.get(kind, ()):
                x, y = point(node["sign"])
                name = f"{'game' if kind == 'gameNodes' else 'trade'}Spot{node['id']}"
                out.line(f'Item {{ id: {name}; objectName: "{name}"; x: {number(x)}; y: {number(y)}; '
                         f'View {{ type: "{view}"; property int nodeId: {node["id"]} }} }}')
    out.close()
    out.line()

    out.open("Item")
    out.line("id: locks")
    out.line("z: 4")
    for section in sections:
        kind = section["type"]
        for part, component in (("box", "SectionBox"), ("lock", "SectionLock")):
            if part in section:
                x, y = point(section[part])
                out.line(f'{component} {{ id: {part}{kind}; objectName: "{part}_{section["name"]}"; '
                         f"x: {number(x)}; y: {number(y)} }}")
    out.close()
    out.line()

    out.line("Item { id: rewardBubbles; z: 4 }")
    out.line("Item { id: utilityBubbles; z: 4 }")
    out.close()
    (TEMPLATES / "Clubhouse" / "WorldMap.qml").write_text("\n".join(out.lines) + "\n")


# Seconds of the truck's visit: in, at the gateway, out.
TRUCK_IN, TRUCK_STOP, TRUCK_OUT = 3.2, 2.2, 2.6
VAULT_FALL = 0.9


def numbers(values):
    def text(value):
        if not isinstance(value, float):
            return str(value)
        written = f"{value:.2f}".rstrip("0").rstrip(".")
        return written if written not in ("-0", "") else "0"

    return "[" + ", ".join(map(text, values)) + "]"


def track(out, target, prop, times, values, ease="Linear"):
    out.line(f'Track {{ target: {target}; property: "{prop}"; times: {numbers(times)}; values: {numbers(values)}; '
             f'ease: "{ease}" }}')


def write_delivery_view(out, delivery):
    """The delivery's view, and where the camera looks while the truck or the vault comes."""
    out.open("Item")
    out.line("id: delivery")
    out.open("View")
    out.line('type: "DeliveryView"')
    out.line("property Item regularBox: parcel")
    out.line("property Item vault: vaultDrop")
    out.line("property Item deliveryTruck: deliveryTruck")
    out.line("property Item clubhouseCamera: world")
    out.line("property Item boxCameraTarget: boxCameraTarget")
    out.line("property Item vaultCameraTarget: vaultCameraTarget")
    out.line("property real cameraMoveTime: 1")
    out.close()
    out.close()
    stop = delivery["truck"]["points"][1]
    box = delivery["box"]["position"]
    middle = ((stop[0] + box[0]) / 2, (stop[1] + box[1]) / 2)
    for name, at in (("boxCameraTarget", middle), ("vaultCameraTarget", delivery["vault"]["position"])):
        x, y = point(at)
        out.line(f"Item {{ id: {name}; x: {number(x)}; y: {number(y)} }}")


def write_delivery(out, delivery):
    """The truck, which drives in, stops at the gateway and drives off; the parcel that it puts down; and the vault,
    which falls from the sky. Their animators call back by the cues that their components listen to."""
    truck, box, vault = delivery["truck"], delivery["box"], delivery["vault"]
    out.open("Item")
    out.line("id: deliveryTruck")
    out.line('View { type: "DeliveryTruck"; property Item truck: truck; property Item animator: truckAnimator }')
    out.close()

    points = [point(at) for at in truck["points"]]
    lengths = [((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 for a, b in zip(points, points[1:])]
    # In at a steady pace into its stop, which is the third point, then out again.
    arrive, leave = TRUCK_IN, TRUCK_IN + TRUCK_STOP
    times = [0.0]
    for leg, length in enumerate(lengths):
        span, share = (TRUCK_IN, lengths[:2]) if leg < 2 else (TRUCK_OUT, lengths[2:])
        times.append(times[-1] + span * length / sum(share))
        if leg == 1:
            times.append(leave)
    stops = points[:3] + [points[2]] + points[3:]
    end = times[-1]
    turn = times[stops.index(points[-2])]
    out.open("Item")
    out.line("id: truck")
    out.line('objectName: "deliveryTruckBody"')
    out.line("visible: false")
    out.line(f"x: {number(points[0][0])}; y: {number(points[0][1])}")
    out.line("DrawnByY {}")
    out.open("Item")
    out.line("id: truckBody")
    for direction, sprite in truck["sprites"].items():
        out.picture(sprite, (0, 0), (0, 0), f"id: truck{direction}; opacity: {1 if direction == 'Down' else 0}; ")
    out.close()
    out.open("StateAnimator")
    out.line("id: truckAnimator")
    out.open("Clip")
    out.line('name: "Drive"')
    # It rocks on its springs as it stops, and bounces as the box goes down.
    track(out, "truck", "x", times, [p[0] for p in stops], "InOutSine")
    track(out, "truck", "y", times, [p[1] for p in stops], "InOutSine")
    track(out, "truckBody", "rotation", [arrive - 0.1, arrive + 0.15, arrive + 0.4, arrive + 0.6], [0, -2.5, 1, 0])
    track(out, "truckBody", "y", [arrive + 0.9, arrive + 1.0, arrive + 1.2], [0, -8, 0], "OutQuad")
    track(out, "truckDown", "opacity", [0.0, turn, turn + 0.01], [1, 1, 0])
    track(out, "truckRight", "opacity", [0.0, turn, turn + 0.01], [0, 0, 1])
    out.line(f'Cue {{ time: {number(arrive - 0.6)}; event: "TruckStopping" }}')
    out.line(f'Cue {{ time: {number(arrive + 0.4)}; event: "TruckHonking" }}')
    out.line(f'Cue {{ time: {number(arrive + 1.0)}; event: "BoxDelivered" }}')
    out.line(f'Cue {{ time: {number(end)}; event: "TruckExited" }}')
    out.close()
    out.close()
    out.close()

    x, y = point(box["position"])
    out.open("Item")
    out.line("id: parcel")
    out.line('objectName: "deliveryBox"')
    out.line(f"x: {number(x)}; y: {number(y)}; z: {box['order']}")
    out.line('View { type: "DeliveryBox"; property Item animator: boxAnimator; property Item collider: boxCollider }')
    out.line("Collider { id: boxCollider; x: -60; y: -110; width: 120; height: 130; physicsLayer: 1 }")
    out.open("Item")
    out.line("id: parcelBody")
    out.line("opacity: 0")
    out.line('Picture { id: parcelGlow; source: "Effects/rays"; x: -170; y: -240; width: 340; height: 340; opacity: 0 }')
    out.picture(box["sprite"], box["position"], box["position"])
    out.picture(box["lid"], box["position"], box["position"], "id: parcelLid; ")
    out.line('Badge { id: parcelCount; objectName: "count"; x: 34; y: -128; color: Theme.daub; '
             "text: String(boxAnimator.parameters.boxState); visible: boxAnimator.parameters.boxState > 1 }")
    out.close()
    out.open("StateAnimator")
    out.line("id: boxAnimator")
    out.line("parameters: ({ boxState: 0, isVisible: false })")
    out.line('Clip { name: "Hidden" }')
    out.open("Clip")
    out.line('name: "Appear"; from: ["Hidden", "Gone"]; when: boxAnimator.parameters.isVisible; next: "Closed"')
    track(out, "parcelBody", "opacity", [0.0, 0.08], [0, 1])
    track(out, "parcelBody", "y", [0.0, 0.3, 0.42, 0.52], [-140, 0, -18, 0], "InQuad")
    track(out, "parcelBody", "scale", [0.0, 0.3, 0.42, 0.6], [0.7, 1.1, 0.96, 1], "OutQuad")
    track(out, "parcelLid", "opacity", [0.0], [1])
    track(out, "parcelLid", "y", [0.0], [0])
    track(out, "parcelLid", "rotation", [0.0], [0])
    track(out, "parcelGlow", "opacity", [0.0], [0])
    out.close()
    out.open("Clip")
    out.line('name: "Closed"; loops: true; length: 2.4')
    track(out, "parcelBody", "opacity", [0.0], [1])
    track(out, "parcelLid", "y", [0.0, 0.3, 0.6, 2.4], [0, -9, 0, 0], "OutQuad")
    track(out, "parcelBody", "rotation", [0.0, 0.15, 0.3, 0.45, 2.4], [0, -3, 3, 0, 0])
    out.close()
    out.open("Clip")
    out.line('name: "Open"; trigger: "open"; next: "Opened"')
    track(out, "parcelBody", "opacity", [0.0], [1])
    track(out, "parcelBody", "scale", [0.0, 0.15, 0.3], [1, 1.18, 1], "OutQuad")
    track(out, "parcelLid", "y", [0.0, 0.12, 0.7], [0, -70, -260], "OutQuad")
    track(out, "parcelLid", "rotation", [0.0, 0.7], [0, -35])
    track(out, "parcelLid", "opacity", [0.0, 0.35, 0.7], [1, 1, 0])
    track(out, "parcelGlow", "opacity", [0.0, 0.1, 0.3], [0, 1, 0.85])
    track(out, "parcelGlow", "scale", [0.0, 0.3], [0.3, 1.2], "OutBack")
    out.close()
    out.open("Clip")
    out.line('name: "Opened"; loops: true; length: 1.6')
    track(out, "parcelBody", "opacity", [0.0], [1])
    track(out, "parcelLid", "opacity", [0.0], [0])
    track(out, "parcelGlow", "opacity", [0.0, 0.8, 1.6], [0.85, 0.55, 0.85])
    track(out, "parcelGlow", "rotation", [0.0, 1.6], [0, 36])
    out.close()
    out.open("Clip")
    out.line('name: "Gone"; from: ["Appear", "Closed", "Open", "Opened"]; when: !boxAnimator.parameters.isVisible; '
             'next: "Hidden"')
    track(out, "parcelBody", "scale", [0.0, 0.12, 0.35], [1, 1.12, 0], "InBack")
    track(out, "parcelBody", "opacity", [0.0, 0.25, 0.35], [1, 1, 0])
    out.close()
    out.close()
    out.close()

    x, y = point(vault["position"])
    out.open("Item")
    out.line("id: vaultDrop")
    out.line('objectName: "vault"')
    out.line("visible: false")
    out.line(f"x: {number(x)}; y: {number(y)}; z: {vault['order']}")
    out.line('View { type: "DeliveryVault"; property Item vault: vaultDrop; property Item animator: vaultAnimator }')
    out.line("Picture { id: vaultShadow; source: \"Effects/halo\"; x: -80; y: -30; width: 160; height: 60; opacity: 0.35 }")
    out.open("Item")
    out.line("id: vaultBody")
    out.line("scale: 1.35")
    out.line('Picture { id: vaultGlow; source: "Effects/rays"; x: -170; y: -290; width: 340; height: 340; opacity: 0 }')
    out.picture(vault["sprite"], vault["position"], vault["position"])
    out.close()
    out.open("Item")
    out.line("id: vaultDust")
    out.line("opacity: 0")
    for dx, dy, size in ((-70, -10, 60), (55, -6, 54), (-20, 4, 44)):
        out.line(f'Picture {{ source: "BaseWorldSprites/Clouds/cloud_1"; x: {dx - size // 2}; y: {dy - size // 2}; '
                 f"width: {size}; height: {size} }}")
    out.close()
    out.open("StateAnimator")
    out.line("id: vaultAnimator")
    out.line("parameters: ({ safeState: 1, isVisible: false })")
    out.line('Clip { name: "Hidden" }')
    out.open("Clip")
    out.line('name: "Drop"; from: ["Hidden", "Vanish"]; '
             "when: vaultAnimator.parameters.isVisible && vaultAnimator.parameters.safeState === 0; next: \"Standing\"")
    fall = VAULT_FALL
    track(out, "vaultBody", "y", [0.0, fall], [-1100, 0], "InQuad")
    track(out, "vaultBody", "opacity", [0.0], [1])
    big = 1.35
    track(out, "vaultBody", "scale", [0.0, fall, fall + 0.1, fall + 0.22, fall + 0.36],
          [big, big, big * 1.16, big * 0.94, big], "OutQuad")
    track(out, "vaultBody", "rotation", [0.0], [0])
    track(out, "vaultGlow", "opacity", [0.0], [0])
    track(out, "vaultShadow", "scale", [0.0, fall], [0.2, 1], "InQuad")
    track(out, "vaultDust", "opacity", [fall, fall + 0.08, fall + 0.7], [0, 1, 0])
    track(out, "vaultDust", "scale", [fall, fall + 0.7], [0.6, 1.6], "OutQuad")
    out.line(f'Cue {{ time: {number(fall + 0.05)}; event: "VaultDelivered" }}')
    out.close()
    out.open("Clip")
    out.line('name: "Standing"; from: ["Hidden", "Drop", "Vanish"]; loops: true; length: 3; '
             "when: vaultAnimator.parameters.isVisible && vaultAnimator.parameters.safeState === 1")
    track(out, "vaultBody", "opacity", [0.0], [1])
    track(out, "vaultBody", "scale", [0.0, 0.2, 0.4, 3.0], [big, big * 1.05, big, big], "OutQuad")
    out.close()
    out.open("Clip")
    out.line('name: "Open"; when: vaultAnimator.parameters.isVisible && vaultAnimator.parameters.safeState === 2; '
             'from: ["Hidden", "Drop", "Standing"]; next: "Opened"')
    track(out, "vaultBody", "opacity", [0.0], [1])
    track(out, "vaultBody", "rotation", [0.0, 0.08, 0.16, 0.24, 0.32, 0.4], [0, -5, 5, -4, 3, 0])
    track(out, "vaultBody", "scale", [0.4, 0.55, 0.75], [big, big * 1.2, big * 1.08], "OutBack")
    track(out, "vaultGlow", "opacity", [0.4, 0.55], [0, 1])
    track(out, "vaultGlow", "scale", [0.4, 0.8], [0.2, 1.1], "OutBack")
    out.close()
    out.open("Clip")
    out.line('name: "Opened"; loops: true; length: 4')
    track(out, "vaultBody", "opacity", [0.0], [1])
    track(out, "vaultBody", "scale", [0.0], [big * 1.08])
    track(out, "vaultGlow", "opacity", [0.0], [1])
    track(out, "vaultGlow", "rotation", [0.0, 4.0], [0, 90])
    out.close()
    out.open("Clip")
    out.line('name: "Vanish"; from: ["Drop", "Standing", "Open", "Opened"]; when: !vaultAnimator.parameters.isVisible')
    track(out, "vaultBody", "scale", [0.0, 0.12, 0.4], [big * 1.08, big * 1.2, 0], "InBack")
    track(out, "vaultGlow", "opacity", [0.0, 0.3], [1, 0])
    track(out, "vaultShadow", "scale", [0.0, 0.4], [1, 0])
    out.line('Cue { time: 0.45; event: "VaultDisappeared" }')
    out.close()
    out.close()
    out.close()


CHARACTERS = ("agnes", "annabelle", "cookie", "devade_casual_default", "donna", "gio", "harry", "jerome", "lo", "otto",
              "saltpepper")


def write_characters():
    """The people who stand by furniture: a config asset and a template for each, and the settings."""
    config = ROOT / "content" / "config" / "Plumtide" / "Animation"
    (config / "Characters").mkdir(parents=True, exist_ok=True)
    (config / "CharacterAnimationSettings.json").write_text('{"OccupancyRate": [0.5, 0.8]}\n')
    folder = TEMPLATES / "MetaGame" / "CharacterAnimations"
    folder.mkdir(parents=True, exist_ok=True)
    for index, name in enumerate(CHARACTERS):
        (config / "Characters" / f"{name}.json").write_text('{"Weight": 1}\n')
        sway = 1.5 + (index % 3) * 0.6
        (folder / f"{name}.qml").write_text(
            "// Written by scripts/art/world_scene.py.\n"
            "import Plumtide.Kit\n\n"
            "// Stands on its spot with its feet, swaying a little.\n"
            "Item {\n"
            '    objectName: "visitor"\n'
            "    x: -44; y: -120; width: 88; height: 125\n"
            f'    Picture {{ id: figure; source: "NPC/Characters/Poses/npcpose_{name}.png"; anchors.fill: parent\n'
            "              transformOrigin: Item.Bottom }\n"
            "    StateAnimator {\n"
            "        id: animator\n"
            f"        Clip {{ name: \"Idle\"; loops: true; length: {sway * 2:.1f}\n"
            f"            Track {{ target: figure; property: \"rotation\"; times: [0, {sway / 2:.2f}, {sway * 1.5:.2f}, "
            f"{sway * 2:.1f}]; values: [0, 3, -3, 0] }}\n"
            f"            Track {{ target: figure; property: \"scale\"; times: [0, {sway:.1f}, {sway * 2:.1f}]; "
            "values: [1, 1.03, 1] } }\n"
            "    }\n"
            '    View { type: "AnimationCharacterComponent"; property var partRenderers: [figure] }\n'
            "}\n"
        )
    entries = ", ".join(
        f'{{character: "Plumtide/Animation/Characters/{name}", '
        f'animationPrefab: "MetaGame/CharacterAnimations/{name}.prefab", weight: 1}}'
        for name in CHARACTERS
    )
    (TEMPLATES / "Clubhouse" / "Furniture.qml").write_text(
        "// Written by scripts/art/world_scene.py.\n"
        "import Plumtide.Kit\n\n"
        "// A piece of furniture by whose front corner a person may come to stand.\n"
        "ClubItem {\n"
        "    id: furniture\n"
        "    visitorSpots: [spot]\n\n"
        "    Item {\n"
        "        id: spot\n"
        "        x: furniture.width * 0.85\n"
        "        y: furniture.height * 0.95\n"
        "        View {\n"
        '            type: "CharacterAnimationSpot"\n'
        f"            property var characterAnimations: [{entries}]\n"
        "        }\n"
        "    }\n"
        "}\n"
    )


def write_town(out, layout, by_type):
    """The town's areas, which the camera reports, its districts' node spots, and the map that fills them."""
    out.line("// Each place is its plot and what stands on it: the compass marks the one that the camera looks at.")
    for area in layout["areas"]:
        x, y = point(area["target"])
        corners = ", ".join(qt_point(corner, area["target"]) for corner in area["shape"])
        linked = f"; property Item linkedSection: section{area['id']}" if area["id"] in by_type else ""
        out.open("Item")
        out.line(f"id: area{area['id']}")
        out.line(f"x: {number(x)}; y: {number(y)}")
        out.line(f"Collider {{ points: [{corners}]; isTrigger: true }}")
        out.line(f'View {{ type: "TownAreaComponent"; property int areaId: {area["id"]}{linked} }}')
        out.close()
    districts = [section for section in layout["sections"] if "gameNodes" in section or "tradeNodes" in section]
    for section in districts:
        games = [f"gameSpot{node['id']}" for node in section.get("gameNodes", ())]
        trades = [f"tradeSpot{node['id']}" for node in section.get("tradeNodes", ())]
        out.line(f'Item {{ id: district{section["type"]}; View {{ type: "TownSectionView"; '
                 f"property Item customizableSectionView: section{section['type']}; "
                 f"property var gameNodeSpots: [{', '.join(games)}]; property var tradeNodeSpots: [{', '.join(trades)}] }} }}")
    names = ", ".join("district" + str(section["type"]) for section in districts)
    out.line(f'Item {{ id: townMap; View {{ type: "TownMapView"; property var townSections: [{names}] }} }}')


def write_items(layout):
    folder = TEMPLATES / "ClubItemPrefabs"
    for sprite, entry in layout["sprites"].items():
        if not sprite.startswith("ClubItemSprites/"):
            continue
        asset = sprite.removeprefix("ClubItemSprites/").removesuffix(".png")
        (width, height), (across, up) = entry["size"], entry["centre"]
        path = folder / f"{asset}.qml"
        path.parent.mkdir(parents=True, exist_ok=True)
        depth = "../" * asset.count("/")
        kind = "ClubItem" if asset.startswith("Junk/") else "Furniture"
        path.write_text(
            "// Written by scripts/art/world_scene.py.\n"
            f'import "../{depth}Clubhouse"\n\n'
            f'{kind} {{ source: "{sprite}"; spriteWidth: {number(width * UNIT)}; '
            f"spriteHeight: {number(height * UNIT)}; centre: Qt.point({number(across * UNIT)}, {number(-up * UNIT)}) }}\n"
        )


def main():
    layout = json.loads(LAYOUT.read_text())
    write_map(layout)
    write_characters()
    write_items(layout)


if __name__ == "__main__":
    main()
