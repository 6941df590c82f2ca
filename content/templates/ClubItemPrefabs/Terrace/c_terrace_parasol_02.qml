// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Terrace/c_terrace_parasol_02.png"; spriteWidth: 159; spriteHeight: 202; centre: Qt.point(3.5, -59) }
