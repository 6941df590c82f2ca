// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_giftstand_03.png"; spriteWidth: 113; spriteHeight: 118; centre: Qt.point(4.5, -24) }
