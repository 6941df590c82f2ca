// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Casino/c_casino_dicetable_01.png"; spriteWidth: 156; spriteHeight: 123; centre: Qt.point(4, -20.5) }
