// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/VictoryGarden/c_garden_winepress_02.png"; spriteWidth: 119; spriteHeight: 141; centre: Qt.point(4.5, -36.5) }
