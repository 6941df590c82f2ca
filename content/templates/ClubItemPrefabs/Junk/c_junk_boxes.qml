// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_boxes.png"; spriteWidth: 127; spriteHeight: 121; centre: Qt.point(1.5, -26.5) }
