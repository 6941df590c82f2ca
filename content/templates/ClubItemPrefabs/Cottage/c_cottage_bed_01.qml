// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cottage/c_cottage_bed_01.png"; spriteWidth: 219; spriteHeight: 181; centre: Qt.point(3.5, -33.5) }
