// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Casino/c_casino_cardtable_01.png"; spriteWidth: 151; spriteHeight: 141; centre: Qt.point(4.5, -30.5) }
