// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cottage/c_cottage_bed_02.png"; spriteWidth: 219; spriteHeight: 187; centre: Qt.point(3.5, -36.5) }
