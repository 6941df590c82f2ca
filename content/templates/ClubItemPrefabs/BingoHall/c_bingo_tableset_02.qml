// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_tableset_02.png"; spriteWidth: 262; spriteHeight: 173; centre: Qt.point(0, -20.5) }
