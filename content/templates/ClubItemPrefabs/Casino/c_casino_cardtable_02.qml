// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Casino/c_casino_cardtable_02.png"; spriteWidth: 151; spriteHeight: 147; centre: Qt.point(4.5, -33.5) }
