// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Mansion/c_mansion_statue_01.png"; spriteWidth: 111; spriteHeight: 181; centre: Qt.point(1.5, -61.5) }
