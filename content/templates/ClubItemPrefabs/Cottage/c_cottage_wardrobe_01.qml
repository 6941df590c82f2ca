// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cottage/c_cottage_wardrobe_01.png"; spriteWidth: 128; spriteHeight: 171; centre: Qt.point(0, -54.5) }
