import Plumtide.Kit

// An open collection: a book whose pages curl over when they are turned, by the buttons or by hand.
Item {
    id: book

    property var catalogTypes: []
    property Item pagePoolHolder

    anchors.fill: parent
    visible: false

    View {
        type: "CatalogBookView"
        property var catalogTypes: book.catalogTypes
        property real closeTweenTime: 0.5
        property Item bookScaleTransform: bookScale
        property Item canvasGroup: bookScale
        property Item bookPro: curl
        property Item autoFlip: flipper
        property var pageContainers: [c0, c1, c2, c3, c4, c5]
        property var collectibleIndicators: [collectible]
        property var shopIndicators: [shop]
    }

    component Paper: Item {
        id: paper

        property bool onLeft: false

        Slab { anchors.fill: parent; radius: 26; color: Theme.cream; outline: 4; lip: 0; shadow: 0; light: 0.06 }
        // The shade of the spine.
        Rectangle {
            width: 70; height: parent.height - 8
            y: 4
            x: paper.onLeft ? parent.width - width : 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, paper.onLeft ? 0 : 0.16) }
                GradientStop { position: 1; color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, paper.onLeft ? 0.16 : 0) }
            }
        }
    }

    Button { id: backgroundButton; objectName: "bookBackground"; anchors.fill: parent }

    Item {
        id: bookScale

        // Low enough that the title above it keeps clear of the top bar, whose counters stay in use beside it.
        anchors { centerIn: parent; verticalCenterOffset: 84 }
        width: 1400
        height: 820

        Slab { anchors { fill: parent; margins: -22 } radius: 40; color: Theme.plum; lip: 14; shadow: 16 }
        TapBlocker {}

        PageCurl {
            id: curl

            objectName: "pages"
            anchors.fill: parent
            pages: [cover, c0, c1, c2, c3, c4, c5, backCover]

            Item {
                id: cover

                CatalogCover { id: catalogCover; anchors.fill: parent; colorBasedOnState: false }
            }
            Paper { id: c0; objectName: "page0"; onLeft: true }
            Paper { id: c1; objectName: "page1" }
            Paper { id: c2; objectName: "page2"; onLeft: true }
            Paper { id: c3; objectName: "page3" }
            Paper { id: c4; objectName: "page4"; onLeft: true }
            Paper { id: c5; objectName: "page5" }
            Slab { id: backCover; radius: 30; color: Theme.plum; lip: 0 }
        }
        Item { id: flipper; View { type: "Platform::PageFlipper"; property Item book: curl } }

        IconButton { id: pageTurnLeftButton; objectName: "turnLeft"; icon: "left"; anchors { right: parent.left; rightMargin: 30; verticalCenter: parent.verticalCenter } }
        IconButton { id: pageTurnRightButton; objectName: "turnRight"; icon: "right"; anchors { left: parent.right; leftMargin: 30; verticalCenter: parent.verticalCenter } }

        Slab {
            id: header

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 6 }
            width: 880
            height: 96
            radius: 36
            color: Theme.dusk
            lip: 10

            Picture { id: collectible; x: 18; y: 16; width: 56; height: 56; source: "Currencies/WoodenLog" }
            Picture { id: shop; x: 18; y: 16; width: 56; height: 56; source: "Currencies/Coins" }
            Heading {
                id: collectionTitle

                objectName: "collectionTitle"
                x: 84; y: 4; width: 480; height: 80
                size: 40
                minimumSize: 26
                align: Qt.AlignLeft | Qt.AlignVCenter
                View { type: "LocalizedText"; property string localizedKey: "hud_catalog" }
            }
            Well {
                x: 580; y: 20; width: 280; height: 50
                color: Theme.night
                radius: height / 2

                Picture { id: collectionProgressFill; anchors { fill: parent; margins: 6 } source: "Effects/bar"; mode: Picture.Stretch; tint: Theme.go }
                Heading { id: collectionProgressText; objectName: "collectionProgress"; anchors.fill: parent; size: 28 }
            }
        }
        SlabButton {
            id: deliveryButton

            objectName: "delivery"
            anchors { right: parent.right; rightMargin: -20; bottom: parent.bottom; bottomMargin: -30 }
            width: 200; height: 88
            color: Theme.action
            icon: "gift"

            Slab {
                anchors { right: parent.right; rightMargin: -12; top: parent.top; topMargin: -16 }
                width: 56; height: 52
                radius: 24
                color: Theme.danger
                outline: 4
                lip: 5
                shadow: 0

                Heading { id: deliveryAmountText; objectName: "deliveries"; anchors { fill: parent; bottomMargin: 4 } size: 26 }
            }
        }
    }
}
