// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_longtable_02.png"; spriteWidth: 201; spriteHeight: 167; centre: Qt.point(-3.5, -31.5) }
