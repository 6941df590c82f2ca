// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Trophy/c_trophy_cabinet_02.png"; spriteWidth: 147; spriteHeight: 181; centre: Qt.point(0.5, -53.5) }
