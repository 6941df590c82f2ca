// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Trophy/c_trophy_podium_01.png"; spriteWidth: 234; spriteHeight: 130; centre: Qt.point(0, -6) }
