// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cottage/c_cottage_wardrobe_03.png"; spriteWidth: 126; spriteHeight: 170; centre: Qt.point(0, -54) }
