// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/VictoryGarden/c_garden_beehive_02.png"; spriteWidth: 133; spriteHeight: 133; centre: Qt.point(4.5, -30.5) }
