// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/VictoryGarden/c_garden_beehive_01.png"; spriteWidth: 136; spriteHeight: 133; centre: Qt.point(3, -30.5) }
