"""The town plan: where everything stands, in tiles. A plot is (x, y, width, depth) from its far corner."""

import math
from dataclasses import dataclass, field

# What the camera may see, in world units: left, bottom, width, height.
BOUNDS = (-24, -20, 60, 33)
CAMERA_START = (13.2, 14.6)

CLUBHOUSE = (-0.8, -0.8, 23.6, 23.6)
ROADS = ((-50, -7, 120, 3), (25, -60, 3, 82), (25, 19, 60, 3))
FOOTPATHS = ((-40, 23, 65, 1.3), (-3.2, -3, 1.3, 27), (-13.4, -3, 1.3, 27), (-16, 13.8, 14, 1.2), (22, 13.9, 3, 2))
PIER = (20, 24.3, 1.7, 10)
DISTRICT_SIZE = 14
# How high what stands on a plot reaches, in tiles: the signs over the town's nodes are the tallest.
STANDING_HEIGHT = 5.4


def shore(x):
    """The y at which the sand meets the sea."""
    return 30.2 + 1.9 * math.cos((x - 9) * 0.27) + 0.5 * math.sin(x * 0.7)


@dataclass(frozen=True)
class District:
    """Its buildings, nodes and spots are placed from its corner."""

    corner: tuple
    paving: str
    props: tuple
    game_nodes: dict = field(default_factory=dict)
    trade_nodes: dict = field(default_factory=dict)
    spots: tuple = ()


DISTRICTS = {
    "Market": District(
        (30, 3),
        "#F5CF9E",
        (
            ("grocer", 2.4, 2.2),
            ("fishmonger", 6.4, 2.2),
            ("cafe_table", 12.6, 8.4),
            ("lantern", 4.6, 6.6),
            ("tree_plum", 1.2, 7),
            ("bush_pink", 13, 13),
            ("bush_white", 1, 13),
            ("bench", 7.4, 13),
        ),
        game_nodes={1: (11.2, 3)},
        trade_nodes={1: (3.6, 11.2), 2: (8.8, 9.8)},
    ),
    "Plaza": District(
        (30, -23),
        "#E6D7F0",
        (
            ("town_hall", 4, 2.3),
            ("fountain", 7.6, 7.4),
            ("lantern", 13, 7.4),
            ("bush_pink", 13, 13),
            ("tree_blossom", 0.9, 6.4),
        ),
        game_nodes={2: (11.4, 2.6), 3: (2.8, 10.8)},
        trade_nodes={3: (9, 12.6)},
    ),
    "Mansion": District(
        (-12, -23),
        "#FBE6DC",
        (
            ("mansion", 7, 2.6),
            ("cypress", 0.9, 7),
            ("cypress", 0.9, 10),
            ("cypress", 0.9, 13),
            ("bush_pink", 13.2, 7),
            ("bush_white", 13.2, 10),
            ("bush_pink", 13.2, 13),
        ),
        spots=((3.6, 8.2), (11, 8), (3.8, 12), (8.2, 10.6)),
    ),
    "MainStreet": District(
        (9, -23),
        "#F6D2C4",
        (
            ("bakery", 1.9, 2),
            ("tea_shop", 5.3, 2),
            ("gift_shop", 8.7, 2),
            ("music_shop", 12.1, 2),
            ("lantern", 13.2, 13.2),
            ("cafe_table", 5.2, 6.2),
        ),
        game_nodes={4: (2.4, 11.4), 5: (11.8, 9.4)},
        trade_nodes={4: (7.6, 12.2)},
    ),
    "PetHotel": District(
        (-29, -1),
        "#CDEBA0",
        (
            ("pet_hotel", 6, 2.4),
            ("tree_gold", 12.4, 1.8),
            ("tree_green", 1.2, 8),
            ("bush_white", 1.2, 12.6),
            ("bench", 12, 5.6),
            ("bush_pink", 13, 13),
        ),
        spots=((4, 8.6), (10.4, 8.2), (5.2, 12), (9.4, 11.4)),
    ),
}

LANDMARKS = (
    ("lighthouse", 6, 42),
    ("hut_red", -5, 26),
    ("hut_blue", -2.6, 26.2),
    ("hut_gold", -0.2, 26.4),
    ("hut_blue", 33, 26.4),
    ("hut_red", 35.4, 26.6),
    ("sunshade_pink", 17, 26.4),
    ("sunshade_blue", 4, 28.8),
    ("sunshade_blue", 26.5, 27.6),
    ("sunshade_pink", 30, 29.4),
    ("sandcastle", 23.6, 26.6),
    ("sandcastle", -11, 27),
    ("palm", 7, 30.4),
    ("palm", 29.6, 25.6),
    ("palm", -8, 25.8),
    ("palm", -15, 26.4),
    ("palm", 39, 26),
    ("palm", 44, 25.8),
    ("palm", 51, 27),
    ("rock", 1, 30.4),
    ("rock", 37, 29.4),
    ("rock", 13, 37),
    ("bench", 2, 24.9),
    ("bush_white", 23.3, 20),
    ("bush_pink", 23.3, 17.6),
    ("bush_white", 23.3, 11),
    ("bush_pink", 23.3, 8),
    ("bush_white", 23.3, 4),
    ("bush_pink", 23.3, 0.5),
    ("house_coral", -20, -11),
    ("house_blue", -25, -11),
    ("house_plum", -30, -11),
    ("house_plum", 48, -11),
    ("house_coral", 53, -11),
    ("house_teal", 52, 15),
    ("house_coral", 57, 15),
    ("house_blue", 49, 1),
    ("house_plum", 55, 1),
    ("house_plum", -19, 19.5),
    ("house_teal", 21, -28),
    ("house_coral", 15, -29),
    ("house_blue", 32.5, -29),
)
GATEWAY = (23.4, 14.9)
LANTERNS = (
    *((x, 24.1) for x in (-20, -12, 0.5, 7, 15.4, 24.4)),
    *((28.6, y) for y in (-16, -1, 6, 13)),
    *((x, -7.6) for x in (-22, -14, -4, 4, 34, 44)),
    (21.6, 34.1),
)
PARKED_CARS = ((-8.8, -1), (-7, -1), (-5.2, -1))

CAR_ROUTES = (
    ((-42, -4.75), (68, -4.75)),
    ((68, -6.25), (-42, -6.25)),
    ((25.75, -52), (25.75, 21.25), (66, 21.25)),
    ((66, 19.75), (27.25, 19.75), (27.25, -52)),
)
WALKS = (
    ((-12, 23.6), (24.4, 23.6)),
    ((20.8, 23.6), (20.8, 33.4)),
    ((24.5, 22.5), (24.5, -3.5), (-12, -3.5)),
    ((-12.75, -3), (-12.75, 23.6)),
    ((28.5, -3), (28.5, 18.5), (52, 18.5)),
    ((-28, -7.5), (23, -7.5)),
)
# The delivery truck comes down the lane by the clubhouse, pulls over onto the pavement at the gateway, and goes on
# along the shore road. Its stop is the third point.
TRUCK_ROUTE = ((25.75, -9), (25.75, 12.4), (24.8, 15.2), (25.75, 18.4), (25.75, 21.25), (42, 21.25))
PARCEL = (24.0, 12.4)
VAULT = (23.8, 17.1)
BOAT_ROUTES = (((-20, 36), (24, 38), (54, 35)), ((40, 48), (14, 47), (-6, 48)), ((26, 34.5), (32, 41), (20, 43)))
