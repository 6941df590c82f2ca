import Plumtide.Kit

// A card of the round, in the middle of its slot. It is 600 by 790: scale the slot to fit.
Item {
    id: card

    property color color: Theme.action
    property bool sparkles: false
    // From 0, face up, to 1, turned over.
    property real turn: 0
    property real isLost: 0

    objectName: "card"
    anchors.centerIn: parent
    width: 600
    height: 790

    View { type: "CardComponentView"; property Item graphicRaycaster: front; property Item winFxAnimator: winFx }

    Item {
        id: contentCard
        width: card.width
        height: card.height

        Item {
            anchors.fill: parent
            transform: Scale { origin.x: card.width / 2; xScale: Math.max(0.01, Math.abs(1 - 2 * card.turn)) }

            Slab { id: body; width: parent.width; height: 764; color: card.color; radius: 42; lip: 14 }
            Repeater {
                model: ["B", "I", "N", "G", "O"]
                Heading { x: 28 + index * 110; y: 8; width: 104; height: 88; size: 68; text: modelData }
            }
            Particles {
                x: 30; y: 10; width: 540; height: 70
                source: "Effects/sparkle"; autoPlay: card.sparkles; rate: 4
                speed: Qt.point(0.05, 0.2); size: Qt.point(0.2, 0.4); spin: Qt.point(-90, 90); fadeOut: 0.7
            }

            Item {
                id: front
                anchors.fill: parent

                Well {
                    id: bed
                    x: 16; y: 98; width: 568; height: 568
                    radius: 28

                    Item {
                        id: cellGrid
                        x: 12; y: 12

                        CardCell { index: 0 }
                        CardCell { index: 1 }
                        CardCell { index: 2 }
                        CardCell { index: 3 }
                        CardCell { index: 4 }
                        CardCell { index: 5 }
                        CardCell { index: 6 }
                        CardCell { index: 7 }
                        CardCell { index: 8 }
                        CardCell { index: 9 }
                        CardCell { index: 10 }
                        CardCell { index: 11 }
                        CardCell { index: 12 }
                        CardCell { index: 13 }
                        CardCell { index: 14 }
                        CardCell { index: 15 }
                        CardCell { index: 16 }
                        CardCell { index: 17 }
                        CardCell { index: 18 }
                        CardCell { index: 19 }
                        CardCell { index: 20 }
                        CardCell { index: 21 }
                        CardCell { index: 22 }
                        CardCell { index: 23 }
                        CardCell { index: 24 }
                    }
                }
                SlabButton {
                    id: callBingoButton
                    objectName: "bingo"
                    x: 110; y: 676; width: 380; height: 114
                    color: Theme.go
                    textKey: "btn_callbingo"
                    textSize: 58
                }
            }

            Item {
                objectName: "cooldown"
                x: bed.x; y: bed.y; width: bed.width; height: bed.height
                visible: cardAnimator.parameters.cooldown

                Well { anchors.fill: parent; color: Theme.ink; radius: bed.radius; opacity: 0.75 }
                TapBlocker {}
                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 150; name: "clock" }
                Heading { id: cooldownTimerText; y: 270; width: parent.width; height: 120; size: 104 }
                Heading { x: 30; y: 396; width: parent.width - 60; height: 60; size: 44; textKey: "lbl_falsecall" }
            }

            Well {
                objectName: "back"
                x: bed.x; y: bed.y; width: bed.width; height: 634
                color: card.isLost ? Theme.disabled : Theme.plum
                radius: bed.radius
                visible: card.turn > 0.5

                TapBlocker {}
                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: card.isLost ? 130 : 50; width: 260; name: card.isLost ? "lock" : "star" }
                Heading { id: callButtonText; x: 30; y: 500; width: parent.width - 60; height: 90; size: 60 }
            }
        }

        WinOverlay { id: winFx; x: card.width / 2; y: 400; visible: false }
    }

    StateAnimator {
        id: cardAnimator
        parameters: ({ cooldown: false })

        Clip { name: "Open" }
        Clip {
            name: "TrueBingo"; trigger: "trueBingo"
            Track { target: card; property: "turn"; times: [0, 0.4]; values: [0, 1] }
        }
        Clip {
            name: "FalseBingo"; trigger: "falseBingo"
            Track { target: card; property: "isLost"; times: [0]; values: [1] }
            Track { target: card; property: "turn"; times: [0, 0.4]; values: [0, 1] }
        }
    }
}
