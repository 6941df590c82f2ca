import Plumtide.Engine
import Plumtide.Kit

// One bundle of the shop. It takes its size from the container that it is placed in.
Item {
    id: tile

    readonly property bool large: parent && parent.tileHeight > 400

    objectName: "bundle"
    width: parent && parent.tileWidth ? parent.tileWidth : 330
    height: parent && parent.tileHeight ? parent.tileHeight : 290

    View {
        type: "PTDBundleView"
        property Item clickArea: clickArea
        property Item nameText: nameLocalizedText
        property string currencyItemPanelTemplate: "CommonUI/Shop/ShopCurrencyPanel"
        property string clubItemPanelTemplate: "CommonUI/Shop/ShopClubItemPanel"
    }

    Button {
        id: clickArea

        objectName: "buy"
        anchors.fill: parent

        View { type: "ButtonWithAudio"; optional: true }

        Slab {
            id: highlightContainer
            anchors { fill: parent; margins: -10 }
            color: Theme.gold
            radius: 44
            lip: 0
            shadow: 0
            gloss: true
        }
        Slab {
            id: face

            anchors.fill: parent
            color: Theme.cream
            radius: 36
            lip: 10
            shadow: 8
            scale: clickArea.down ? 0.96 : 1
            Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack; easing.overshoot: 3 } }

            BodyText {
                id: nameLocalizedText

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18; topMargin: tile.large ? 14 : 10 }
                height: tile.large ? 40 : 36
                size: tile.large ? 36 : 28
                color: Theme.plum
                outlineColor: Theme.plum

                View { type: "LocalizedText"; property string localizedKey: "shop_title" }
            }
            Picture {
                id: bundleIcon
                x: tile.large ? (parent.width - width) / 2 : 18
                anchors { top: nameLocalizedText.bottom; topMargin: tile.large ? 8 : 0 }
                width: tile.large ? 180 : Math.min(104, itemPanelContainer.room)
                height: width
                source: "Icons/gift"
            }
            Heading {
                id: amountText

                objectName: "amount"
                anchors { left: parent.left; right: parent.right; top: bundleIcon.bottom; leftMargin: 16; rightMargin: 16 }
                height: tile.large ? 56 : 0
                visible: tile.large
                size: 52
            }
            Grid {
                id: itemPanelContainer

                // In a small tile: the height between the name and the price, which every line must fit into.
                readonly property real room: price.y - nameLocalizedText.y - nameLocalizedText.height - 4
                readonly property real roomWidth: face.width - x - 12

                x: tile.large ? (parent.width - width) / 2 : bundleIcon.x + bundleIcon.width + 10
                y: tile.large ? amountText.y + amountText.height + 4 : bundleIcon.y + (bundleIcon.height - height) / 2
                columns: tile.large ? 3 : (children.length > 2 ? 2 : 1)
                spacing: 8
                // Shrinks rather than run under the price.
                transformOrigin: Item.Left
                scale: tile.large || width <= 0 || height <= 0 ? 1 : Math.min(1, room / height, roomWidth / width)
            }
            Slab {
                id: price

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: tile.large ? 20 : 16 }
                height: tile.large ? 90 : 62
                color: Theme.go
                radius: height * 0.36
                lip: height * 0.11
                gloss: true

                Row {
                    anchors { centerIn: parent; verticalCenterOffset: -price.lip / 2 }
                    spacing: 8

                    Picture { id: priceImage; anchors.verticalCenter: parent.verticalCenter; width: price.height * 0.6; height: width }
                    Heading { id: priceText; objectName: "price"; anchors.verticalCenter: parent.verticalCenter; size: tile.large ? 46 : 38 }
                }
            }
            Item {
                id: timerContainer

                objectName: "countdown"
                anchors { right: parent.right; top: nameLocalizedText.bottom; rightMargin: 10 }
                width: 196
                height: 50

                Slab { anchors.fill: parent; color: Theme.plum; radius: 24; lip: 5; shadow: 0 }
                Icon { anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 6 } name: "clock"; width: 40 }
                BodyText {
                    id: lifetimeText
                    anchors { fill: parent; leftMargin: 50; rightMargin: 10; bottomMargin: 4 }
                    color: Theme.white
                    size: 28
                }
            }
        }
        Item {
            id: tagContainer

            // In a small tile the sticker is lower, so that it ends above the name, and keeps its top, so that it
            // reaches no further over the tile above.
            anchors { left: parent.left; top: parent.top; leftMargin: -20; topMargin: -34 }
            width: 176
            height: tile.large ? 56 : 44
            rotation: -6

            Slab { anchors.fill: parent; color: Theme.daub; radius: 20; lip: 7; shadow: 4; gloss: true }
            Heading {
                id: tagText
                anchors { fill: parent; leftMargin: 12; rightMargin: 12; bottomMargin: 6 }
                size: tile.large ? 34 : 28

                View { type: "LocalizedText"; property string localizedKey: "shop_bundle_tag_00003" }
            }
        }
    }
}
