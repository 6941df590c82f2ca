// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_desk_02.png"; spriteWidth: 166; spriteHeight: 145; centre: Qt.point(0, -30.5) }
