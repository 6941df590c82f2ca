// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Terrace/c_terrace_hottub_01.png"; spriteWidth: 181; spriteHeight: 128; centre: Qt.point(0.5, -11) }
