// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Mansion/c_mansion_piano_01.png"; spriteWidth: 156; spriteHeight: 158; centre: Qt.point(-7, -36) }
