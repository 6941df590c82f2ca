// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/PetHotel/c_pets_petbed_02.png"; spriteWidth: 111; spriteHeight: 88; centre: Qt.point(4.5, 2) }
