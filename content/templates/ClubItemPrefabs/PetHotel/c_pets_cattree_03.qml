// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/PetHotel/c_pets_cattree_03.png"; spriteWidth: 123; spriteHeight: 160; centre: Qt.point(3.5, -47) }
