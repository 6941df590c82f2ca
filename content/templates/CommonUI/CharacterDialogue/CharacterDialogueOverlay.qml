import Plumtide.Kit

PopUpWindow {
    id: overlay
    objectName: "story"

    readonly property bool shown: animator.parameters.isVisible
    readonly property bool rightSpeaks: animator.parameters.isRight
    readonly property bool isDouble: animator.parameters.isDouble

    // A townsperson who slides in from their side, and steps back while the other one speaks.
    component Figure: Picture {
        property bool present
        property bool speaks
        property real outwards
        property real away: present ? 0 : 1

        x: (parent.width - width) / 2 + outwards * (560 + 420 * away)
        y: parent.height - height - 150
        width: 620
        height: 880
        opacity: 1 - away
        transformOrigin: Item.Bottom
        scale: speaks ? 1 : 0.9
        tint: speaks ? Theme.white : Theme.disabled

        Behavior on away { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
    }

    component NameTag: Slab {
        property bool speaks
        readonly property Item name: nameLabel
        readonly property Item heart: heartIcon
        readonly property Item hearts: heartLabel

        y: -height / 2 - 6
        width: tagRow.width + 72
        height: 96
        color: speaks ? Theme.daub : Theme.disabled
        gloss: true

        Row {
            id: tagRow
            anchors { centerIn: parent; verticalCenterOffset: -6 }
            spacing: 18

            Heading { id: nameLabel; anchors.verticalCenter: parent.verticalCenter; size: 46 }
            Icon {
                id: heartIcon
                name: "heart"
                width: 76

                Heading { id: heartLabel; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 32 }
            }
        }
    }

    View {
        type: "Dialogs::DialogView"
        property var leftSide: ({ npcImage: leftFigure, npcName: leftTag.name, heartAmount: leftTag.hearts, heartContainer: leftTag.heart })
        property var rightSide: ({ npcImage: rightFigure, npcName: rightTag.name, heartAmount: rightTag.hearts, heartContainer: rightTag.heart })
        property Item continueButtonText: continueButton.label
        // The key goes on as the button does: it finishes the line, then turns to the next.
        property Item backKeyButton: continueButton
    }

    Button { id: backgroundButton; objectName: "background"; anchors.fill: parent }

    Figure {
        id: leftFigure
        objectName: "leftFigure"
        outwards: -1
        speaks: !overlay.rightSpeaks
        present: overlay.shown && (speaks || overlay.isDouble)
    }
    Figure {
        id: rightFigure
        objectName: "rightFigure"
        outwards: 1
        speaks: overlay.rightSpeaks
        present: overlay.shown && (speaks || overlay.isDouble)
        transform: Scale { origin.x: rightFigure.width / 2; xScale: -1 }
    }

    Slab {
        id: panel
        objectName: "panel"

        property real away: overlay.shown ? 0 : 1

        x: (parent.width - width) / 2
        y: parent.height - height - 56 + 260 * away
        width: 1560
        height: 310
        opacity: 1 - away
        radius: 52
        lip: 16
        shadow: 18

        Behavior on away { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        Well {
            anchors { fill: parent; margins: 20; bottomMargin: 34 }
            color: Theme.cream
            radius: 36

            Item {
                id: contentContainer
                anchors { fill: parent; topMargin: 46; bottomMargin: 30; leftMargin: 56; rightMargin: 56 }
            }
        }
        NameTag { id: leftTag; objectName: "leftName"; x: 70; speaks: leftFigure.speaks; visible: speaks || overlay.isDouble }
        NameTag {
            id: rightTag
            objectName: "rightName"
            x: parent.width - width - 70
            speaks: rightFigure.speaks
            visible: speaks || overlay.isDouble
        }
        SlabButton {
            id: continueButton
            objectName: "continue"
            anchors { right: parent.right; rightMargin: 70; verticalCenter: parent.bottom; verticalCenterOffset: -16 }
            width: 340
            height: 100
            color: Theme.go
        }
    }

    StateAnimator {
        id: animator
        parameters: ({ isVisible: false, isRight: false, isDouble: false })

        Clip {
            name: "Talking"
            Track { target: contentContainer; property: "opacity"; times: [0]; values: [1] }
        }
        Clip {
            name: "Change"; trigger: "change"; next: "Talking"; length: 0.5
            Track { target: contentContainer; property: "opacity"; times: [0, 0.2]; values: [1, 0] }
        }
    }
}
