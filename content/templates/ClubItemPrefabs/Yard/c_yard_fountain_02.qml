// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Yard/c_yard_fountain_02.png"; spriteWidth: 189; spriteHeight: 176; centre: Qt.point(4.5, -30) }
