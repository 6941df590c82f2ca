// Written by scripts/art/world_scene.py.
import Plumtide.Kit

// Stands on its spot with its feet, swaying a little.
Item {
    objectName: "visitor"
    x: -44; y: -120; width: 88; height: 125
    Picture { id: figure; source: "NPC/Characters/Poses/npcpose_agnes.png"; anchors.fill: parent
              transformOrigin: Item.Bottom }
    StateAnimator {
        id: animator
        Clip { name: "Idle"; loops: true; length: 3.0
            Track { target: figure; property: "rotation"; times: [0, 0.75, 2.25, 3.0]; values: [0, 3, -3, 0] }
            Track { target: figure; property: "scale"; times: [0, 1.5, 3.0]; values: [1, 1.03, 1] } }
    }
    View { type: "AnimationCharacterComponent"; property var partRenderers: [figure] }
}
