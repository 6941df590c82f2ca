import Plumtide.Kit

// One place on a catalog page: the item, where it goes, what it costs, and the two taps that buy it.
Item {
    id: card

    readonly property bool empty: animator.parameters.empty
    readonly property bool selected: animator.parameters.highlight
    readonly property bool locked: animator.parameters.locked
    readonly property bool done: animator.parameters.completed || animator.parameters.buyLast
    // A prize has no price: it is won in rounds.
    readonly property bool priced: firstCost.visible

    width: 300
    height: 370

    View {
        type: "CatalogItemComponent"
        property Item buyItemButtonImage: buyItemButton.label
        property string friendAvatarTemplate: "MetaGameUI/Catalog/CatalogItemFriend"
        property Item friendAvatarHolder: friendAvatarHolder
        property var colorableGraphics: [ribbon]
        property var costViews: [firstCost, secondCost]
    }

    component Cost: Item {
        id: cost

        // What is held over what is asked ("7 500/750") needs more room than a count of materials.
        property real amountWidth: 84

        width: costAmount.x + amountWidth
        height: 50
        // Shown by its view while it has a price to show.
        visible: false

        View { type: "ReactiveCostView"; property Item currencyInfoContainer: cost; property Item currencyImage: costIcon; property Item currencyAmount: costAmount; property color redColor: Theme.danger; property color greenColor: Theme.go }

        Picture { id: costIcon; width: 40; height: 40; y: 5; source: "Currencies/Coins" }
        BodyText { id: costAmount; x: 42; width: cost.amountWidth; height: 50; size: 28; align: Qt.AlignLeft | Qt.AlignVCenter }
    }

    Item {
        id: body

        anchors.fill: parent
        visible: !card.empty

        Picture {
            anchors { fill: parent; margins: -26 }
            source: "Effects/glow"
            tint: Theme.gold
            visible: card.selected && !card.done
        }
        Slab { anchors.fill: parent; color: Theme.white; radius: 30; lip: 8; shadow: 6 }
        Slab {
            id: ribbon

            x: 10; y: 10; width: parent.width - 20; height: 52
            radius: 20
            color: Theme.plum
            outline: 4
            lip: 0
            shadow: 0

            Picture { id: locationIndicator; x: 6; y: 4; width: 44; height: 44; source: "Icons/home" }
            Heading {
                id: nameLocalizationText

                objectName: "itemName"
                anchors { fill: parent; leftMargin: 54; rightMargin: 8 }
                size: 26
                minimumSize: 18

                View { type: "LocalizedText"; property string localizedKey: "hud_catalog" }
            }
        }
        Well {
            x: 18; y: 70; width: parent.width - 36; height: 158
            color: Theme.cream
            radius: 22

            Button {
                id: itemButton

                objectName: "item"
                anchors.fill: parent

                Picture { id: itemImage; anchors { fill: parent; margins: 8 } source: "Icons/gift" }
            }
        }
        Slab {
            id: unlockedAmountContainer

            anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 66 }
            width: 84; height: 44
            radius: 20
            lip: 4
            shadow: 0
            color: Theme.action

            Heading { id: unlockedAmountText; objectName: "owned"; anchors { fill: parent; margins: 4 } size: 24 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 232
            spacing: 6
            visible: !card.done

            Cost { id: firstCost; objectName: "cost1"; amountWidth: secondCost.visible ? 136 : 200 }
            Cost { id: secondCost; objectName: "cost2"; amountWidth: 56 }
        }
        Item {
            x: 20; y: 286; width: parent.width - 40; height: 76
            visible: card.priced && !card.selected && !card.locked && !card.done

            SlabButton {
                id: buyItemButton

                objectName: "buy"
                anchors.fill: parent
                color: Theme.go
                textKey: "catalog_buy"
                textSize: 32
            }
        }
        Item {
            x: 20; y: 286; width: parent.width - 40; height: 76
            visible: card.priced && !card.locked && !card.done

            SlabButton {
                id: unavailableItemButton

                objectName: "unavailable"
                anchors.fill: parent
                color: Theme.disabled
                textKey: "catalog_item_unavailable"
                textSize: 28
            }
        }
        Row {
            x: 20; y: 286
            spacing: 12
            visible: card.selected && !card.locked && !card.done

            SlabButton { id: buyCancelButton; objectName: "cancel"; width: 124; height: 76; color: Theme.danger; icon: "close" }
            SlabButton { id: buyConfirmButton; objectName: "confirm"; width: 124; height: 76; color: Theme.go; icon: "check" }
        }
        BodyText {
            x: 20; y: 290; width: parent.width - 40; height: 70
            size: 28
            wrap: true
            color: Theme.plum
            textKey: "catalog_item_prize"
            visible: !card.priced && !card.locked && !card.done
        }
        Item {
            id: ownedBadge

            objectName: "bought"
            x: 20; y: 240; width: parent.width - 40; height: 120
            visible: card.done

            Icon { id: tick; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 70; name: "check" }
            BodyText { y: 72; width: parent.width; height: 40; size: 28; color: Theme.plum; textKey: "catalog_item_owned" }
        }
        Slab {
            id: lockCover

            anchors.fill: parent
            radius: 30
            lip: 0
            shadow: 0
            color: Theme.ink
            opacity: 0.55
            visible: card.locked
        }
        Item {
            id: playerLevelLockContainer

            objectName: "levelLock"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 236 }
            width: parent.width - 40; height: 120

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Icon { width: 60; name: "lock" }
                Heading { width: 150; height: 60; size: 28; textKey: "catalog_item_level"; align: Qt.AlignLeft | Qt.AlignVCenter }
            }
            Heading { id: unlockLevelText; objectName: "unlockLevel"; y: 60; width: parent.width; height: 56; size: 44 }
        }
        Item {
            id: npcLevelLockContainer

            objectName: "friendLock"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
            width: parent.width - 40; height: 120

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Icon { width: 60; name: "heart" }
                Heading { width: 170; height: 60; size: 26; textKey: "catalog_item_friendship"; align: Qt.AlignLeft | Qt.AlignVCenter }
            }
            Heading { id: npcUnlockLevelText; objectName: "friendLevel"; y: 60; width: parent.width; height: 56; size: 44 }
        }
        // Where the townsperson whose friendship wins the prize is shown.
        Item { id: friendAvatarHolder; objectName: "friend"; x: 14; y: 62; width: 90; height: 90 }
        Item {
            id: stamp

            anchors.centerIn: parent
            width: 240; height: 96
            rotation: -14
            scale: 0
            visible: scale > 0

            Slab { anchors.fill: parent; radius: 18; color: Theme.daub; lip: 0; shadow: 4 }
            Heading { anchors { fill: parent; margins: 10 } size: 40; textKey: "catalog_stamp_shipped" }
        }
    }

    StateAnimator {
        id: animator

        parameters: ({ buy: false, buyLast: false, completed: false, locked: false, highlight: false, empty: false })

        Clip {
            name: "idle"; from: ["idle", "highlighted", "locked", "empty"]
            when: !animator.parameters.highlight && !animator.parameters.locked && !animator.parameters.completed && !animator.parameters.empty
            Track { target: body; property: "scale"; times: [0, 0.15]; values: [body.scale, 1]; ease: "OutQuad" }
            Track { target: stamp; property: "scale"; values: [0] }
        }
        Clip {
            name: "highlighted"; from: ["idle"]
            when: animator.parameters.highlight
            Track { target: body; property: "scale"; times: [0, 0.2]; values: [body.scale, 1.05]; ease: "OutBack" }
        }
        Clip {
            name: "locked"; from: ["idle", "highlighted", "empty"]
            when: animator.parameters.locked
            Track { target: body; property: "scale"; values: [1] }
        }
        Clip {
            name: "completed"; from: ["idle", "highlighted", "locked", "empty"]
            when: animator.parameters.completed && !animator.parameters.buyLast
            Track { target: body; property: "scale"; values: [1] }
            Track { target: stamp; property: "scale"; values: [0] }
        }
        Clip {
            name: "empty"; from: ["idle", "highlighted", "locked", "completed", "shipped"]
            when: animator.parameters.empty
            Track { target: stamp; property: "scale"; values: [0] }
        }
        Clip {
            name: "bought"; trigger: "buy"; next: "idle"
            Track { target: body; property: "scale"; times: [0, 0.12, 0.3]; values: [1, 1.08, 1]; ease: "OutQuad" }
        }
        Clip {
            name: "shipped"; from: ["bought", "idle", "completed"]
            when: animator.parameters.buyLast
            Track { target: stamp; property: "scale"; times: [0, 0.3]; values: [2.2, 1]; ease: "OutBack" }
            Track { target: body; property: "scale"; values: [1] }
        }
    }
}
