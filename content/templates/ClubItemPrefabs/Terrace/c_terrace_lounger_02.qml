// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Terrace/c_terrace_lounger_02.png"; spriteWidth: 199; spriteHeight: 151; centre: Qt.point(4.5, -23.5) }
