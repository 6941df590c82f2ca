// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Lounge/c_lounge_coffeetable_01.png"; spriteWidth: 234; spriteHeight: 118; centre: Qt.point(0, -0) }
