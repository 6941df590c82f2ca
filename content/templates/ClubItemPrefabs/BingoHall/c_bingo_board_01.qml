// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_board_01.png"; spriteWidth: 151; spriteHeight: 184; centre: Qt.point(3.5, -52) }
