// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Party/c_party_jukebox_01.png"; spriteWidth: 100; spriteHeight: 156; centre: Qt.point(-1, -52) }
