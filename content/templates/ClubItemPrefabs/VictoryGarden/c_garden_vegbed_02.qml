// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/VictoryGarden/c_garden_vegbed_02.png"; spriteWidth: 205; spriteHeight: 126; centre: Qt.point(4.5, -9) }
