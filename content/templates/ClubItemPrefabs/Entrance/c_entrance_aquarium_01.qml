// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_aquarium_01.png"; spriteWidth: 142; spriteHeight: 158; centre: Qt.point(0, -45) }
