// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Lounge/c_lounge_fireplace_02.png"; spriteWidth: 133; spriteHeight: 149; centre: Qt.point(-0.5, -40.5) }
