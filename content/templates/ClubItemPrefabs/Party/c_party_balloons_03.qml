// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/Party/c_party_balloons_03.png"; spriteWidth: 99; spriteHeight: 153; centre: Qt.point(0.5, -56.5) }
