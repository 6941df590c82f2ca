// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_palm_02.png"; spriteWidth: 103; spriteHeight: 140; centre: Qt.point(-0.5, -53) }
