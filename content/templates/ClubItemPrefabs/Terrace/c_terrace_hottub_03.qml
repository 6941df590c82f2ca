// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Terrace/c_terrace_hottub_03.png"; spriteWidth: 180; spriteHeight: 128; centre: Qt.point(1, -11) }
