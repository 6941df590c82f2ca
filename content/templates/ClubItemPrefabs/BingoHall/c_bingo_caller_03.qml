// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_caller_03.png"; spriteWidth: 162; spriteHeight: 161; centre: Qt.point(4, -37.5) }
