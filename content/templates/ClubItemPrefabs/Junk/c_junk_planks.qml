// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_planks.png"; spriteWidth: 133; spriteHeight: 75; centre: Qt.point(4.5, -1.5) }
