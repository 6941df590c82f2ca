// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Party/c_party_dancefloor_01.png"; spriteWidth: 302; spriteHeight: 160; centre: Qt.point(0, -3) }
