// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/PetHotel/c_pets_aquarium_01.png"; spriteWidth: 142; spriteHeight: 158; centre: Qt.point(0, -45) }
