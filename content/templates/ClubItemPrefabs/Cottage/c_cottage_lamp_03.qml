// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cottage/c_cottage_lamp_03.png"; spriteWidth: 114; spriteHeight: 140; centre: Qt.point(0, -41) }
