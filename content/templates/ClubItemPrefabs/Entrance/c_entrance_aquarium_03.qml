// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Entrance/c_entrance_aquarium_03.png"; spriteWidth: 140; spriteHeight: 157; centre: Qt.point(0, -44.5) }
