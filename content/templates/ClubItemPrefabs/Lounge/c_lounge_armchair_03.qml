// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Lounge/c_lounge_armchair_03.png"; spriteWidth: 123; spriteHeight: 135; centre: Qt.point(-3.5, -34.5) }
