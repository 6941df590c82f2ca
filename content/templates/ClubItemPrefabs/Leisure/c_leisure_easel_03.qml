// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Leisure/c_leisure_easel_03.png"; spriteWidth: 91; spriteHeight: 132; centre: Qt.point(0.5, -41) }
