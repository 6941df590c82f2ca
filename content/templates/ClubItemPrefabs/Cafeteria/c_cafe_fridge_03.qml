// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Cafeteria/c_cafe_fridge_03.png"; spriteWidth: 100; spriteHeight: 155; centre: Qt.point(-3, -50.5) }
