// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_tableset_01.png"; spriteWidth: 262; spriteHeight: 167; centre: Qt.point(0, -17.5) }
