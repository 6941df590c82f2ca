// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Leisure/c_leisure_pooltable_03.png"; spriteWidth: 217; spriteHeight: 153; centre: Qt.point(4.5, -19.5) }
