// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/PetHotel/c_pets_kennel_02.png"; spriteWidth: 182; spriteHeight: 165; centre: Qt.point(-3, -26.5) }
