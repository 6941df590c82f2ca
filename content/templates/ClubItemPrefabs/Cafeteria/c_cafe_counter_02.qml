// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_counter_02.png"; spriteWidth: 198; spriteHeight: 171; centre: Qt.point(-4, -37.5) }
