// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Yard/c_yard_pond_02.png"; spriteWidth: 182; spriteHeight: 157; centre: Qt.point(0, -32.5) }
