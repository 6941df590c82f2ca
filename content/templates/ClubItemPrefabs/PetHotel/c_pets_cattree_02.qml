// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/PetHotel/c_pets_cattree_02.png"; spriteWidth: 121; spriteHeight: 160; centre: Qt.point(4.5, -47) }
