// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Lounge/c_lounge_armchair_02.png"; spriteWidth: 123; spriteHeight: 128; centre: Qt.point(-3.5, -31) }
