// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Trophy/c_trophy_cup_03.png"; spriteWidth: 111; spriteHeight: 147; centre: Qt.point(1.5, -44.5) }
