// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cottage/c_cottage_lamp_02.png"; spriteWidth: 114; spriteHeight: 143; centre: Qt.point(0, -42.5) }
