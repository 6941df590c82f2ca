// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Leisure/c_leisure_pooltable_02.png"; spriteWidth: 217; spriteHeight: 151; centre: Qt.point(4.5, -18.5) }
