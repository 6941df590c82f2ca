// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Casino/c_casino_slots_03.png"; spriteWidth: 163; spriteHeight: 175; centre: Qt.point(-3.5, -44.5) }
