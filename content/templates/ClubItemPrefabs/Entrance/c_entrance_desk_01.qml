// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_desk_01.png"; spriteWidth: 174; spriteHeight: 140; centre: Qt.point(0, -28) }
