// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Leisure/c_leisure_arcade_02.png"; spriteWidth: 104; spriteHeight: 145; centre: Qt.point(2, -45.5) }
