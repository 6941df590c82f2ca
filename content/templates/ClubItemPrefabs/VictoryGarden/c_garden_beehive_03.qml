// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/VictoryGarden/c_garden_beehive_03.png"; spriteWidth: 134; spriteHeight: 133; centre: Qt.point(4, -30.5) }
