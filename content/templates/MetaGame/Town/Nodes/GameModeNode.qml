import Plumtide.Kit

// The sign over a game-mode building: the mode, the prize of a first place, and the level that opens it.
Item {
    id: node

    objectName: "gameModeNode"
    width: 340
    height: 190

    View {
        type: "TownMapGameNodeView"
        property Item nodeButton: button
        property Item canvasGroup: node
        property Item prizeMoneyComponent: prize
        property Item levelRequirementText: levelRequirementText
    }

    Button {
        id: button

        objectName: "gameModeNodeButton"
        anchors.fill: parent
        yieldsToDrag: true

        View { type: "ButtonWithAudio"; optional: true }

        Slab {
            id: sign

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 340
            height: 118
            color: Theme.plum
            gloss: true
            scale: button.down ? 0.94 : 1
            Behavior on scale { NumberAnimation { duration: 90 } }

            Slab {
                id: dim

                anchors.fill: parent
                color: Theme.disabled
                outline: 0
                shadow: 0
                lip: 0
                opacity: 0
            }
            Heading {
                id: gameModeTitleText

                objectName: "gameModeTitle"
                anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 8; bottomMargin: 20 }
                size: 38
                View { type: "LocalizedText"; property string localizedKey: "lbl_gamemode_devade" }
            }
        }
        Slab {
            id: prizeSlab

            anchors { horizontalCenter: parent.horizontalCenter; top: sign.bottom; topMargin: -22 }
            width: 210
            height: 72
            color: Theme.cream
            radius: 30
            lip: 8

            Item {
                id: prize

                anchors.fill: parent
                View { type: "CurrencyComponentView"; property Item currencyImage: prizeIcon; property Item currencyAmount: prizeAmount }

                Picture { id: prizeIcon; x: 14; y: 8; width: 48; height: 48 }
                BodyText { id: prizeAmount; objectName: "gameModePrize"; x: 66; y: 6; width: 128; height: 50; size: 34 }
            }
        }
        Item {
            id: lock

            anchors { right: sign.left; rightMargin: -30; verticalCenter: sign.verticalCenter }
            width: 96
            height: 96
            opacity: 0

            Icon { anchors.fill: parent; name: "lock" }
            Badge {
                id: levelRequirementText

                objectName: "gameModeLevel"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -30 }
            }
        }
    }

    StateAnimator {
        id: animator

        parameters: ({locked: false})

        Clip {
            name: "Open"; when: !animator.parameters.locked
            Track { target: lock; property: "opacity"; values: [0] }
            Track { target: dim; property: "opacity"; values: [0] }
        }
        Clip {
            name: "Locked"; when: animator.parameters.locked
            Track { target: lock; property: "opacity"; values: [1] }
            Track { target: dim; property: "opacity"; values: [0.55] }
        }
    }
}
