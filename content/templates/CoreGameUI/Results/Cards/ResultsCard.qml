import Plumtide.Kit

// A small card of the round on the results screen: the patterns that it won are daubed, and its bingos are counted up
// with its multiplier. Its "Bingo" clip calls SwitchTextFull and then SwitchTextUpper.
Item {
    id: card

    property color color: Theme.action

    objectName: "resultCard"
    anchors.centerIn: parent
    width: 360
    height: 560

    View {
        type: "CardResultView"
        property real timeBetweenAnimStartAndMultiply: 0.5
        property var cells: [c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21, c22, c23, c24]
    }

    component ResultCell: Item {
        id: cell

        property int index

        objectName: "cell" + index
        x: Math.floor(index / 5) * 62
        y: index % 5 * 62
        width: 58
        height: 58

        View {
            type: "CardCellView"
            property string bingoDauberSprite: "Cards/dauber_bingo"
            property var specialTextFontMaterial: ({ face: Theme.white, outline: Theme.ink })
        }

        Well { anchors.fill: parent; color: Theme.cream; outline: 0; radius: 12 }
        Icon { anchors { fill: parent; margins: 12 } name: "star"; visible: cell.index === 12; opacity: 0.35 }
        Item { id: collectibleContainer; anchors.fill: parent }
        Item {
            id: dauberHolder
            objectName: "dauber"
            anchors.fill: parent
            visible: false

            Picture { id: dauberImage; anchors { fill: parent; margins: 1 } source: "Cards/dauber" }
        }
        Item { id: effectsContainer; anchors.fill: parent }
    }

    Item {
        id: body
        anchors.fill: parent

        Slab { width: parent.width; height: 440; color: card.color; radius: 30; lip: 10 }
        Repeater {
            model: ["B", "I", "N", "G", "O"]
            Heading { x: 24 + index * 62; y: 4; width: 58; height: 58; size: 42; text: modelData }
        }
        Well {
            x: 16; y: 64; width: 328; height: 328
            radius: 20

            Item {
                x: 9; y: 9
                ResultCell { id: c0; index: 0 }
                ResultCell { id: c1; index: 1 }
                ResultCell { id: c2; index: 2 }
                ResultCell { id: c3; index: 3 }
                ResultCell { id: c4; index: 4 }
                ResultCell { id: c5; index: 5 }
                ResultCell { id: c6; index: 6 }
                ResultCell { id: c7; index: 7 }
                ResultCell { id: c8; index: 8 }
                ResultCell { id: c9; index: 9 }
                ResultCell { id: c10; index: 10 }
                ResultCell { id: c11; index: 11 }
                ResultCell { id: c12; index: 12 }
                ResultCell { id: c13; index: 13 }
                ResultCell { id: c14; index: 14 }
                ResultCell { id: c15; index: 15 }
                ResultCell { id: c16; index: 16 }
                ResultCell { id: c17; index: 17 }
                ResultCell { id: c18; index: 18 }
                ResultCell { id: c19; index: 19 }
                ResultCell { id: c20; index: 20 }
                ResultCell { id: c21; index: 21 }
                ResultCell { id: c22; index: 22 }
                ResultCell { id: c23; index: 23 }
                ResultCell { id: c24; index: 24 }
            }
        }
        Slab {
            id: label
            x: 10; y: 404; width: 340; height: 140
            visible: bingoCountText.visible
            color: Theme.cream
            radius: 28

            Heading {
                id: bingoCountText
                objectName: "bingoCount"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; topMargin: 8 }
                height: 56
                size: 38
                color: Theme.daub
            }
            Item {
                id: rewardedCurrencyView
                objectName: "payout"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 250
                height: 60

                View { type: "ReactiveCurrencyView"; property Item currencyImage: payoutIcon; property Item currencyAmount: payoutAmount }

                Picture { id: payoutIcon; width: 60; height: 60; source: "Currencies/Coins"; visible: payoutAmount.text !== "" }
                Heading { id: payoutAmount; objectName: "amount"; x: 66; width: 184; height: 60; size: 44; align: Qt.AlignLeft | Qt.AlignVCenter }
            }
        }
        Item {
            id: cardMultiplierContainer
            x: 266; y: 326; width: 110; height: 80
            visible: false

            Slab { anchors.fill: parent; color: Theme.daub; radius: 30; gloss: true }
            Heading { id: cardMultiplierText; objectName: "multiplier"; anchors { fill: parent; margins: 8 } size: 44 }
        }
        Item {
            id: hasPrizeIndicator
            objectName: "prizeBadge"
            x: -30; y: -34; width: 120; height: 120

            Picture { anchors { centerIn: parent } width: 200; height: 200; source: "Effects/rays"; opacity: 0.8
                Tween { property: "rotation"; from: 0; to: 360; duration: 16; ease: "Linear"; loops: -1; autoPlay: true }
            }
            Icon { anchors.fill: parent; name: "gift" }
        }
    }

    // A card that made no bingo says so where the bingos would be counted, in full colour over the dimmed card.
    Slab {
        id: noBingo
        x: 10; y: 404; width: 340; height: 110
        opacity: 0
        visible: opacity > 0.01
        color: Theme.cream
        radius: 28

        BodyText { anchors { fill: parent; margins: 14; bottomMargin: 20 } size: 38; color: Theme.plum; textKey: "lbl_results_no_bingo" }
    }

    StateAnimator {
        id: animator

        parameters: ({ isHighlighted: false })

        Clip { name: "Start" }
        Clip {
            name: "Idle"; from: ["Highlighted"]; when: !animator.parameters.isHighlighted
            Track { target: body; property: "scale"; times: [0, 0.2]; values: [1.08, 1] }
        }
        Clip {
            name: "Highlighted"; from: ["Start", "Idle"]; when: animator.parameters.isHighlighted
            Track { target: body; property: "scale"; times: [0, 0.25]; values: [1, 1.08]; ease: "OutBack" }
        }
        Clip {
            name: "Bingo"; trigger: "highlight"; next: "Highlighted"; length: 1.2
            Track { target: body; property: "scale"; values: [1.08] }
            Track { target: label; property: "scale"; times: [0, 0.12, 0.3]; values: [1, 1.12, 1]; ease: "OutBack" }
            Cue { time: 0.05; event: "SwitchTextFull" }
            Track { target: cardMultiplierContainer; property: "scale"; times: [0, 0.5, 0.7, 0.9]; values: [0, 0, 1.3, 1]; ease: "OutBack" }
            Cue { time: 0.5; event: "SwitchTextUpper" }
        }
        Clip {
            name: "NoBingo"; trigger: "noBingo"; from: ["Start", "Idle"]
            Track { target: body; property: "opacity"; times: [0, 0.3]; values: [1, 0.8] }
            Track { target: body; property: "scale"; times: [0, 0.3]; values: [1, 0.94] }
            Track { target: noBingo; property: "opacity"; times: [0, 0.3]; values: [0, 1] }
        }
    }
}
