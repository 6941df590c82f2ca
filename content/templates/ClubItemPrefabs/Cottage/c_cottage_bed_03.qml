// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cottage/c_cottage_bed_03.png"; spriteWidth: 219; spriteHeight: 194; centre: Qt.point(3.5, -40) }
