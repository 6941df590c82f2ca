// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Yard/c_yard_bench_01.png"; spriteWidth: 131; spriteHeight: 125; centre: Qt.point(2.5, -28.5) }
