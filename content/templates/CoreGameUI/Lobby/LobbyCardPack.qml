import Plumtide.Kit

// One page of the carousel: so many cards of one pack, and their price.
Item {
    id: page

    property color color: Theme.action

    width: 380
    height: 400

    View { type: "CardPackComponent" }

    StateAnimator {
        id: packAnimator
        parameters: ({ active: false, unavailable: false, locked: false })

        Clip { name: "Idle" }
        Clip {
            name: "Buy"; trigger: "buy"
            Track { target: body; property: "scale"; times: [0, 0.15, 0.4]; values: [1, 1.12, 0]; ease: "InBack" }
        }
    }

    Button {
        id: packButton

        anchors.centerIn: parent
        width: 330
        height: 380
        scale: packAnimator.parameters.active ? 1 : 0.8
        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }

        Item {
            id: body
            anchors.fill: parent

            Slab {
                anchors.fill: parent
                color: packAnimator.parameters.unavailable ? Theme.disabled : page.color
                radius: 44
                gloss: true
            }
            Heading { id: packNameText; anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 18 } height: 64; size: 48 }

            // A fan of cards, one for each that the page sells.
            Item {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
                width: 220
                height: 170

                Repeater {
                    model: 3
                    Slab {
                        x: 40 + (index - 1) * 34
                        y: 6
                        width: 124
                        height: 156
                        radius: 18
                        lip: 6
                        shadow: 6
                        rotation: (index - 1) * 12
                        color: Theme.cream
                        visible: index < Number(cardAmountText.text)
                        Grid {
                            anchors.centerIn: parent
                            columns: 3
                            spacing: 8
                            Repeater { model: 9; Rectangle { width: 24; height: 24; radius: 12; color: index === 4 ? Theme.daub : Theme.creamBed } }
                        }
                    }
                }
            }
            Badge { anchors { right: parent.right; top: parent.top; topMargin: 96; rightMargin: 18 } height: 70; color: Theme.daub; text: "×" + cardAmountText.text }
            BodyText { id: cardAmountText; visible: false }

            Well {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                width: 260
                height: 88
                color: Theme.ink
                radius: 46

                Item {
                    id: costComponent
                    objectName: "price"
                    anchors.centerIn: parent
                    width: 240
                    height: 80

                    View { type: "CurrencyComponentView"; property Item currencyImage: costImage; property Item currencyAmount: costAmount }
                    Picture { id: costImage; anchors.verticalCenter: parent.verticalCenter; x: 4; width: 72; height: 72 }
                    BodyText { id: costAmount; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 84 } color: Theme.white; size: 46 }
                }
            }

            Item {
                anchors.fill: parent
                visible: packAnimator.parameters.locked

                Slab { anchors.fill: parent; color: Theme.ink; opacity: 0.6; radius: 44; lip: 0; shadow: 0; outline: 0 }
                Icon { anchors { centerIn: parent; verticalCenterOffset: -60 } name: "lock"; width: 130 }
                // Above the price, which stays in view.
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
                    spacing: 10
                    Heading { textKey: "lbl_level"; size: 40 }
                    Heading { id: unlockLevelText; size: 40 }
                }
            }
        }
    }
}
