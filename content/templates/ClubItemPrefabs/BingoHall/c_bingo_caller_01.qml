// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_caller_01.png"; spriteWidth: 164; spriteHeight: 161; centre: Qt.point(3, -37.5) }
