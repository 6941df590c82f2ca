"""The game's colours, and the shades and highlights derived from them."""

INK = "#3A1846"
PLUM = "#6B35A0"
VIOLET = "#9B59E8"
CREAM = "#FFF8EA"
SAND = "#E9CFA6"
GREEN = "#58C24B"
LEAF = "#3DA855"
BLUE = "#2F9BEF"
SKY = "#A8E4FA"
NAVY = "#35488F"
PINK = "#E8348A"
ROSE = "#FF9DBE"
GOLD = "#FFC933"
ORANGE = "#FF9F1C"
CORAL = "#FF8468"
RED = "#F0484E"
SEA = "#1FA6A0"
MINT = "#8BE3CB"
WATER = "#5FD4E8"
WHITE = "#FFFFFF"
WOOD = "#D9954F"
DARK_WOOD = "#96573C"
STONE = "#C9BFD4"
STEEL = "#9FB0CC"
CHARCOAL = "#54436B"

BINGO = (BLUE, RED, VIOLET, "#3DB54A", ORANGE)


def mix(first, second, amount):
    channels = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def shade(colour, amount=0.22):
    """Shadows lean towards plum, never towards grey."""
    return mix(colour, "#5A1F66", amount)


def light(colour, amount=0.3):
    return mix(colour, "#FFFDF0", amount)
