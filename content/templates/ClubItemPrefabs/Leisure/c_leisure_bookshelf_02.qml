// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Leisure/c_leisure_bookshelf_02.png"; spriteWidth: 124; spriteHeight: 170; centre: Qt.point(0, -54) }
