// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_stove_02.png"; spriteWidth: 121; spriteHeight: 151; centre: Qt.point(-0.5, -44.5) }
