// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_stove_03.png"; spriteWidth: 126; spriteHeight: 151; centre: Qt.point(0, -44.5) }
