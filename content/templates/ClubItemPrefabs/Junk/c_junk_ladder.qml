// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_ladder.png"; spriteWidth: 93; spriteHeight: 131; centre: Qt.point(4.5, -28.5) }
