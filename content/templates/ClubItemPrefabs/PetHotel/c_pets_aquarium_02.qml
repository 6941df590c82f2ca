// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/PetHotel/c_pets_aquarium_02.png"; spriteWidth: 135; spriteHeight: 156; centre: Qt.point(0.5, -44) }
