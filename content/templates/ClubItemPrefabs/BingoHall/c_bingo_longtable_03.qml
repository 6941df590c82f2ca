// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_longtable_03.png"; spriteWidth: 202; spriteHeight: 173; centre: Qt.point(-3, -34.5) }
