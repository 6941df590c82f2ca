// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Trophy/c_trophy_cup_02.png"; spriteWidth: 106; spriteHeight: 140; centre: Qt.point(4, -41) }
