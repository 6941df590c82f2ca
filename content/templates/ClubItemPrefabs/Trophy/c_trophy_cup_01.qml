// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Trophy/c_trophy_cup_01.png"; spriteWidth: 111; spriteHeight: 132; centre: Qt.point(1.5, -37) }
