// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Lounge/c_lounge_sofa_01.png"; spriteWidth: 202; spriteHeight: 160; centre: Qt.point(2, -28) }
