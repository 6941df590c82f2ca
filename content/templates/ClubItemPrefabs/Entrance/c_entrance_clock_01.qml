// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_clock_01.png"; spriteWidth: 82; spriteHeight: 151; centre: Qt.point(0, -56.5) }
