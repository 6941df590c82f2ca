// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Mansion/c_mansion_statue_03.png"; spriteWidth: 108; spriteHeight: 181; centre: Qt.point(3, -61.5) }
