// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Yard/c_yard_pond_01.png"; spriteWidth: 194; spriteHeight: 161; centre: Qt.point(0, -30.5) }
