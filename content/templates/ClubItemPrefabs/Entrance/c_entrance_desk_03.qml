// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_desk_03.png"; spriteWidth: 170; spriteHeight: 151; centre: Qt.point(0, -33.5) }
