// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_tyres.png"; spriteWidth: 127; spriteHeight: 97; centre: Qt.point(4.5, -4.5) }
