// Written by scripts/art/world_scene.py.
import "../../Clubhouse"

Furniture { source: "ClubItemSprites/PetHotel/c_pets_cattree_01.png"; spriteWidth: 126; spriteHeight: 160; centre: Qt.point(2, -47) }
