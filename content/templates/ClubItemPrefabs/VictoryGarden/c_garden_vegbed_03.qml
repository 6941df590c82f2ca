// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/VictoryGarden/c_garden_vegbed_03.png"; spriteWidth: 206; spriteHeight: 126; centre: Qt.point(4, -9) }
