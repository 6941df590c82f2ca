// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Leisure/c_leisure_bookshelf_01.png"; spriteWidth: 132; spriteHeight: 172; centre: Qt.point(0, -55) }
