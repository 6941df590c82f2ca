// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Parking/c_parking_camper_02.png"; spriteWidth: 239; spriteHeight: 206; centre: Qt.point(4.5, -41) }
