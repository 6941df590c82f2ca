// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_clock_02.png"; spriteWidth: 74; spriteHeight: 155; centre: Qt.point(0, -58.5) }
