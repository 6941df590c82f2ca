// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Mansion/c_mansion_piano_03.png"; spriteWidth: 155; spriteHeight: 158; centre: Qt.point(-7.5, -36) }
