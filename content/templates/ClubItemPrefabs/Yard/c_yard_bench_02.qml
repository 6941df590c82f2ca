// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Yard/c_yard_bench_02.png"; spriteWidth: 127; spriteHeight: 125; centre: Qt.point(4.5, -28.5) }
