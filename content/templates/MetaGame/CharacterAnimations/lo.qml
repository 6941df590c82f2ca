// Written by scripts/art/world_scene.py.
import Plumtide.Kit

// Stands on its spot with its feet, swaying a little.
Item {
    objectName: "visitor"
    x: -44; y: -120; width: 88; height: 125
    Picture { id: figure; source: "NPC/Characters/Poses/npcpose_lo.png"; anchors.fill: parent
              transformOrigin: Item.Bottom }
    StateAnimator {
        id: animator
        Clip { name: "Idle"; loops: true; length: 5.4
            Track { target: figure; property: "rotation"; times: [0, 1.35, 4.05, 5.4]; values: [0, 3, -3, 0] }
            Track { target: figure; property: "scale"; times: [0, 2.7, 5.4]; values: [1, 1.03, 1] } }
    }
    View { type: "AnimationCharacterComponent"; property var partRenderers: [figure] }
}
