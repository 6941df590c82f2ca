// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_clock_03.png"; spriteWidth: 78; spriteHeight: 150; centre: Qt.point(0, -56) }
