// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Lounge/c_lounge_lamp_01.png"; spriteWidth: 114; spriteHeight: 140; centre: Qt.point(0, -41) }
