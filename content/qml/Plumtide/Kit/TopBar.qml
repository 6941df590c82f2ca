import Plumtide.Engine
import Plumtide.Kit

// The strip along the top of a screen. Its parent covers the canvas.
Item {
    property point pivot: Qt.point(0.5, 1)
    property point anchorMin: Qt.point(0, 1)
    property point anchorMax: Qt.point(1, 1)

    objectName: "topBar"
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 130

    View {
        type: "TopBarComponentView"
        property var currencySlots: [slot1, slot2, slot3, slot4]
        property var currencyPriority: ["Coins", "Diamonds", "Energy", "Supplies"]
        property Item inventoryButtonIcon: inventoryButton
        property Item defaultAnimationTarget: inventoryButton
    }

    Button {
        id: levelButton

        objectName: "level"
        x: 30
        y: 6
        width: 118
        height: width

        View { type: "ButtonWithAudio"; optional: true }
        LevelRing { id: levelFillComponent; objectName: "earned"; width: parent.width }
        LevelRing { id: potentialLevelFillComponent; width: parent.width; color: Theme.action; opacity: 0 }

        StateAnimator {
            id: levelAnimator

            parameters: ({ potential: false })
            Clip { name: "Start" }
            Clip {
                name: "Potential"; when: levelAnimator.parameters.potential
                Track { target: potentialLevelFillComponent; property: "opacity"; times: [0, 0.2]; values: [0, 1] }
            }
            Clip {
                name: "Earned"; from: ["Potential"]; when: !levelAnimator.parameters.potential
                Track { target: potentialLevelFillComponent; property: "opacity"; times: [0, 0.2]; values: [1, 0] }
            }
            // The level button pops in, when a tutorial first shows it.
            Clip {
                name: "Appear"; trigger: "appear"; next: "Start"
                Track { target: levelButton; property: "scale"; times: [0, 0.22, 0.34]; values: [0, 1.15, 1]; ease: "OutBack" }
            }
        }
    }

    Row {
        x: 190
        y: 16
        spacing: 36

        TopBarSlot { id: slot1; objectName: "slot1" }
        TopBarSlot { id: slot2; objectName: "slot2" }
        TopBarSlot { id: slot3; objectName: "slot3" }
        TopBarSlot { id: slot4; objectName: "slot4" }
    }

    Row {
        anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: 14 }
        spacing: 20

        IconButton { id: inventoryButton; objectName: "inventory"; icon: "bag"; width: 100 }
        IconButton { id: settingsButton; objectName: "settings"; icon: "gear"; width: 100 }
    }

    Item { id: particleParent }
}
