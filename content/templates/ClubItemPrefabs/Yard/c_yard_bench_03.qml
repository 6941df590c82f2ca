// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Yard/c_yard_bench_03.png"; spriteWidth: 130; spriteHeight: 125; centre: Qt.point(3, -28.5) }
