// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_table_03.png"; spriteWidth: 146; spriteHeight: 149; centre: Qt.point(4, -35.5) }
