// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Terrace/c_terrace_bar_03.png"; spriteWidth: 194; spriteHeight: 229; centre: Qt.point(0, -66.5) }
