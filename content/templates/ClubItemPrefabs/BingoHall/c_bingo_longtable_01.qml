// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_longtable_01.png"; spriteWidth: 205; spriteHeight: 160; centre: Qt.point(-1.5, -28) }
