// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Party/c_party_piano_02.png"; spriteWidth: 153; spriteHeight: 156; centre: Qt.point(-8.5, -35) }
