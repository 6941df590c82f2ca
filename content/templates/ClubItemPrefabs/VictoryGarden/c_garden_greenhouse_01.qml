// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/VictoryGarden/c_garden_greenhouse_01.png"; spriteWidth: 264; spriteHeight: 206; centre: Qt.point(-3, -45) }
