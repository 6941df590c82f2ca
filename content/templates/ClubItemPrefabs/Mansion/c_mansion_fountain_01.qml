// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Mansion/c_mansion_fountain_01.png"; spriteWidth: 189; spriteHeight: 176; centre: Qt.point(4.5, -30) }
