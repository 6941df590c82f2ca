// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_rubble.png"; spriteWidth: 133; spriteHeight: 90; centre: Qt.point(4.5, -9) }
