import Plumtide.Kit

// One entry of build mode's swap menu: the piece of furniture, how many are free, its lock, and, while it is chosen,
// the panel above it with its name and what it costs.
Item {
    id: entry

    width: 176
    height: 176

    View {
        type: "ItemSwapMenuItemComponent"
        property Item itemImage: image
        property Item newMarkObject: newMark
        property Item lockObject: lock
        property Item toggle: toggle
        property Item itemCountText: countText
        property Item selectionComponent: selection
        property string noItemSprite: "Icons/empty"
        property color lockedItemColor: Theme.silver
        property Item sparkleParticles: sparkles
        property real noItemScale: 0.7
    }

    Toggle {
        id: toggle

        objectName: "swapMenuEntry"
        anchors.fill: parent

        Slab {
            anchors.fill: parent
            color: toggle.isOn ? Theme.gold : Theme.cream
            radius: 40
            lip: toggle.isOn ? 10 : 6
            shadow: 4
            scale: toggle.down ? 0.93 : 1
            Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack; easing.overshoot: 3 } }

            Well { anchors { fill: parent; margins: 14; bottomMargin: parent.lip + 12 } radius: 28; color: Theme.white }
        }
    }

    Picture { id: image; anchors { fill: parent; margins: 26; bottomMargin: 34 } }

    Particles {
        id: sparkles

        anchors { fill: parent; margins: -10 }
        visible: false
        source: "Effects/sparkle"; autoPlay: true; rate: 4
        speed: Qt.point(0.05, 0.3); size: Qt.point(0.15, 0.3); spin: Qt.point(-90, 90); fadeOut: 0.7
    }

    Icon { id: lock; anchors { left: parent.left; bottom: parent.bottom; margins: -6 } name: "lock"; width: 64; visible: false }
    // How many are free; the view shows the number, and the badge comes with it.
    Item {
        anchors { right: parent.right; bottom: parent.bottom; margins: -10 }
        width: Math.max(52, countText.implicitWidth + 28)
        height: 52

        Slab { anchors.fill: parent; visible: countText.visible; color: Theme.plum; radius: 26; outline: 4; lip: 5; shadow: 0 }
        BodyText { id: countText; objectName: "swapMenuItemCount"; anchors { centerIn: parent; verticalCenterOffset: -3 } color: Theme.white; size: 28; visible: false }
    }
    Badge { id: newMark; anchors { right: parent.right; top: parent.top; margins: -10 } text: "!"; visible: false }

    Item {
        id: selection

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 26 }
        width: 400
        height: selectionColumn.height + 40
        visible: false

        View {
            type: "ItemSwapMenuSelectionComponent"
            property Item itemNameText: itemName
            property Item buttonContainer: buyRow
            property Item buyButton: buy
            property Item buyButtonText: buy.label
            property Item lockedLevelContainer: levelLock
            property Item unlocksOnLevelText: levelNumber
            property Item currencyContainer: costs
            property Item prizeItemIndicator: prizeMark
            property Item prizeLockIndicator: prizeLock
            property var costComponents: [firstCost, secondCost, thirdCost]
        }

        // The point of the bubble, towards the entry.
        Slab {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -30 }
            width: 44; height: 44; rotation: 45
            color: Theme.cream; radius: 6; lip: 0; shadow: 0
        }
        Slab { anchors.fill: parent; color: Theme.cream; radius: 34; lip: 8; shadow: 8 }

        Column {
            id: selectionColumn

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
            width: parent.width - 36
            spacing: 10

            BodyText { id: itemName; objectName: "swapMenuItemName"; width: parent.width; height: 52; size: 34; align: Qt.AlignHCenter | Qt.AlignVCenter }

            Row {
                id: levelLock

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                visible: false

                Icon { name: "lock"; width: 52; anchors.verticalCenter: parent.verticalCenter }
                BodyText { textKey: "lbl_level"; height: 52; size: 32; anchors.verticalCenter: parent.verticalCenter }
                BodyText { id: levelNumber; height: 52; size: 32; color: Theme.dusk; anchors.verticalCenter: parent.verticalCenter }
            }

            Row {
                id: prizeMark

                objectName: "swapMenuPrize"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                visible: false

                Icon { name: "star"; width: 52; anchors.verticalCenter: parent.verticalCenter }
                BodyText { textKey: "lbl_prize_item"; height: 52; size: 30; anchors.verticalCenter: parent.verticalCenter }
                Icon { id: prizeLock; name: "lock"; width: 44; anchors.verticalCenter: parent.verticalCenter; visible: false }
            }

            Row {
                id: costs

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                visible: false

                component Cost: Item {
                    width: 116; height: 56
                    View { type: "CurrencyComponentView"; property Item currencyImage: costImage; property Item currencyAmount: costAmount }
                    Slab { anchors.fill: parent; color: Theme.ink; radius: 28; lip: 0; shadow: 0; outline: 4 }
                    Picture { id: costImage; x: 4; y: 3; width: 50; height: 50 }
                    BodyText { id: costAmount; anchors { left: parent.left; leftMargin: 56; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } color: Theme.white; size: 30 }
                }
                Cost { id: firstCost }
                Cost { id: secondCost }
                Cost { id: thirdCost }
            }

            Item {
                id: buyRow

                width: parent.width
                height: 96
                visible: false

                SlabButton { id: buy; objectName: "swapMenuBuy"; anchors.centerIn: parent; width: 240; height: 88; color: Theme.go; text: "BUY"; textSize: 38 }
            }
        }
    }
}
