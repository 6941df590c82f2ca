// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

ClubItem { source: "ClubItemSprites/Junk/c_junk_sheet.png"; spriteWidth: 142; spriteHeight: 124; centre: Qt.point(3, -21) }
