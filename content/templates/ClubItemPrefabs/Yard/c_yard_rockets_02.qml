// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Yard/c_yard_rockets_02.png"; spriteWidth: 112; spriteHeight: 130; centre: Qt.point(1, -36) }
