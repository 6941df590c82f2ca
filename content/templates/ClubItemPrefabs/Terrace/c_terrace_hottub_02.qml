// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Terrace/c_terrace_hottub_02.png"; spriteWidth: 177; spriteHeight: 128; centre: Qt.point(2.5, -11) }
