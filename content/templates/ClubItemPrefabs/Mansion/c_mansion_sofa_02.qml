// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Mansion/c_mansion_sofa_02.png"; spriteWidth: 199; spriteHeight: 166; centre: Qt.point(3.5, -31) }
