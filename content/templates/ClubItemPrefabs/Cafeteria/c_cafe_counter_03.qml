// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_counter_03.png"; spriteWidth: 199; spriteHeight: 171; centre: Qt.point(-3.5, -37.5) }
