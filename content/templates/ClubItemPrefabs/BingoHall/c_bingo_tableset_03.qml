// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_tableset_03.png"; spriteWidth: 262; spriteHeight: 179; centre: Qt.point(0, -23.5) }
