// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_table_02.png"; spriteWidth: 146; spriteHeight: 143; centre: Qt.point(4, -32.5) }
