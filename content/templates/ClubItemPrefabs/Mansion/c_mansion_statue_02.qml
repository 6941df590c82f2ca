// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Mansion/c_mansion_statue_02.png"; spriteWidth: 105; spriteHeight: 181; centre: Qt.point(4.5, -61.5) }
