// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_table_01.png"; spriteWidth: 146; spriteHeight: 137; centre: Qt.point(4, -29.5) }
