// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cottage/c_cottage_wardrobe_02.png"; spriteWidth: 121; spriteHeight: 169; centre: Qt.point(-0.5, -53.5) }
