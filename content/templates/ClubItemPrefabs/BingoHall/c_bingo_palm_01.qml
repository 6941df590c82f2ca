// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/BingoHall/c_bingo_palm_01.png"; spriteWidth: 95; spriteHeight: 137; centre: Qt.point(-0.5, -51.5) }
