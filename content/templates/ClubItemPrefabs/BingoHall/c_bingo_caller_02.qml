// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_caller_02.png"; spriteWidth: 161; spriteHeight: 161; centre: Qt.point(4.5, -37.5) }
