// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_weeds.png"; spriteWidth: 114; spriteHeight: 86; centre: Qt.point(0, -14) }
