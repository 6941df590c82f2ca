// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/VictoryGarden/c_garden_vegbed_01.png"; spriteWidth: 209; spriteHeight: 126; centre: Qt.point(2.5, -9) }
