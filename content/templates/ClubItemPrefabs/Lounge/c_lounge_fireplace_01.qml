// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Lounge/c_lounge_fireplace_01.png"; spriteWidth: 140; spriteHeight: 145; centre: Qt.point(0, -38.5) }
