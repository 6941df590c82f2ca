// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Leisure/c_leisure_bookshelf_03.png"; spriteWidth: 128; spriteHeight: 171; centre: Qt.point(0, -54.5) }
