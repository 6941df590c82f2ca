// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Yard/c_yard_pond_03.png"; spriteWidth: 188; spriteHeight: 159; centre: Qt.point(0, -31.5) }
