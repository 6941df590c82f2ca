import Plumtide.Kit

// A bought card, which turns over to show its type and what it multiplies.
Item {
    id: card

    property color color: Theme.action
    property string typeKey: "lbl_cardtype_name_basic"
    property real turn: 1

    objectName: "lobbyCard"
    anchors.centerIn: parent
    width: 260
    height: 350

    View { type: "CardComponent"; property Item animator: cardAnimator; property Item cardButton: cardTap; property Item multiplierText: multiplier }

    StateAnimator {
        id: cardAnimator
        parameters: ({ upgraded: false, baseCardType: 0, rewardCycle: false })

        Clip { name: "Hidden"; Track { target: card; property: "turn"; times: [0, 0.01]; values: [1, 1] } }
        Clip {
            name: "Reveal"; trigger: "reveal"
            Track { target: card; property: "turn"; times: [0, 0.35]; values: [1, 0]; ease: "InOutSine" }
            Track { target: card; property: "scale"; times: [0.35, 0.5, 0.7]; values: [1, cardAnimator.parameters.upgraded ? 1.18 : 1.05, 1]; ease: "OutBack" }
        }
        Clip { name: "Skip"; trigger: "skip"; Track { target: card; property: "turn"; times: [0, 0.01]; values: [0, 0] } }
    }

    Button {
        id: cardTap
        anchors.fill: parent

        Item {
            anchors.fill: parent
            transform: Scale { origin.x: card.width / 2; xScale: Math.max(0.01, Math.abs(1 - 2 * card.turn)) }

            // The face, with the card's colour and multiplier.
            Item {
                anchors.fill: parent
                visible: card.turn < 0.5

                Slab { anchors.fill: parent; color: card.color; radius: 30; lip: 10; gloss: true }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                    Repeater { model: ["B", "I", "N", "G", "O"]; Heading { width: 44; height: 44; size: 36; text: modelData } }
                }
                Well {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
                    width: 220; height: 180
                    color: Theme.cream
                    Grid {
                        anchors.centerIn: parent
                        columns: 5
                        spacing: 6
                        Repeater { model: 25; Rectangle { width: 34; height: 28; radius: 6; color: index === 12 ? Theme.daub : Theme.creamBed } }
                    }
                }
                Heading {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 52 }
                    height: 44
                    size: 32
                    textKey: card.typeKey
                }
                Slab {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
                    width: 130; height: 64
                    color: Theme.gold
                    radius: 32
                    lip: 6
                    Heading { id: multiplier; objectName: "multiplier"; anchors { fill: parent; bottomMargin: 6 } size: 38 }
                }
            }
            // The back, until it turns over.
            Slab {
                anchors.fill: parent
                visible: card.turn >= 0.5
                color: Theme.plum
                radius: 30
                lip: 10
                gloss: true
                Icon { anchors.centerIn: parent; name: "star"; width: 140 }
            }
        }
        Picture {
            anchors { fill: parent; margins: -30 }
            source: "Effects/glow"
            visible: cardAnimator.parameters.rewardCycle && cardAnimator.parameters.upgraded
            opacity: 0.6
            z: -1
        }
    }
}
