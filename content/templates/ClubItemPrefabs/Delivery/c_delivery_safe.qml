// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Delivery/c_delivery_safe.png"; spriteWidth: 112; spriteHeight: 128; centre: Qt.point(2, -35) }
