// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Casino/c_casino_roulette_01.png"; spriteWidth: 212; spriteHeight: 151; centre: Qt.point(4, -20.5) }
