// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_barrel.png"; spriteWidth: 83; spriteHeight: 86; centre: Qt.point(4.5, -20) }
