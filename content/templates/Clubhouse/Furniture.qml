// Written by scripts/art/world_scene.py.
import Plumtide.Kit

// A piece of furniture by whose front corner a person may come to stand.
ClubItem {
    id: furniture
    visitorSpots: [spot]

    Item {
        id: spot
        x: furniture.width * 0.85
        y: furniture.height * 0.95
        View {
            type: "CharacterAnimationSpot"
            property var characterAnimations: [{character: "Plumtide/Animation/Characters/agnes", animationPrefab: "MetaGame/CharacterAnimations/agnes.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/annabelle", animationPrefab: "MetaGame/CharacterAnimations/annabelle.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/cookie", animationPrefab: "MetaGame/CharacterAnimations/cookie.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/devade_casual_default", animationPrefab: "MetaGame/CharacterAnimations/devade_casual_default.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/donna", animationPrefab: "MetaGame/CharacterAnimations/donna.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/gio", animationPrefab: "MetaGame/CharacterAnimations/gio.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/harry", animationPrefab: "MetaGame/CharacterAnimations/harry.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/jerome", animationPrefab: "MetaGame/CharacterAnimations/jerome.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/lo", animationPrefab: "MetaGame/CharacterAnimations/lo.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/otto", animationPrefab: "MetaGame/CharacterAnimations/otto.prefab", weight: 1}, {character: "Plumtide/Animation/Characters/saltpepper", animationPrefab: "MetaGame/CharacterAnimations/saltpepper.prefab", weight: 1}]
        }
    }
}
