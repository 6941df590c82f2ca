// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_chairs.png"; spriteWidth: 121; spriteHeight: 134; centre: Qt.point(4.5, -28) }
