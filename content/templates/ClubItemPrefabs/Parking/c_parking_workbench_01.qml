// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Parking/c_parking_workbench_01.png"; spriteWidth: 149; spriteHeight: 169; centre: Qt.point(-0.5, -46.5) }
