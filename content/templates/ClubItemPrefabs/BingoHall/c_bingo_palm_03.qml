// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_palm_03.png"; spriteWidth: 109; spriteHeight: 143; centre: Qt.point(-0.5, -54.5) }
