// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_counter_01.png"; spriteWidth: 201; spriteHeight: 171; centre: Qt.point(-2.5, -37.5) }
