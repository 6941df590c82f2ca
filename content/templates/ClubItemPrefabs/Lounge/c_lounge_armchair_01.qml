// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Lounge/c_lounge_armchair_01.png"; spriteWidth: 126; spriteHeight: 122; centre: Qt.point(-2, -28) }
