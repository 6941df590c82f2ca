// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Leisure/c_leisure_pooltable_01.png"; spriteWidth: 218; spriteHeight: 155; centre: Qt.point(4, -20.5) }
