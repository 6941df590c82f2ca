// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Casino/c_casino_dicetable_03.png"; spriteWidth: 155; spriteHeight: 122; centre: Qt.point(4.5, -20) }
