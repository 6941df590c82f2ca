// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_bucket.png"; spriteWidth: 60; spriteHeight: 110; centre: Qt.point(0, -26) }
