// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Casino/c_casino_roulette_02.png"; spriteWidth: 211; spriteHeight: 147; centre: Qt.point(4.5, -18.5) }
