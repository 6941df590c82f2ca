// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Casino/c_casino_cardtable_03.png"; spriteWidth: 151; spriteHeight: 153; centre: Qt.point(4.5, -36.5) }
