// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Trophy/c_trophy_cabinet_03.png"; spriteWidth: 150; spriteHeight: 183; centre: Qt.point(0, -54.5) }
