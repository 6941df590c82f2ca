import Plumtide.Kit

// A collection's cover: its picture, and whether it is locked, under way or complete.
Item {
    id: cover

    property bool colorBasedOnState: true

    width: 300
    height: 420

    View {
        type: "CatalogCollectionCover"
        property bool colorBasedOnState: cover.colorBasedOnState
        property color completedColor: "#FFC93355"
        property color lockedColor: "#3A184699"
        property var coloredGraphics: [stateTint]
        property var collectibleIndicators: [collectible]
        property var shopIndicators: [shop]
    }

    Slab { id: binding; anchors.fill: parent; radius: 30; color: Theme.plum; lip: 12 }
    Slab {
        x: 14; y: 14; width: parent.width - 28; height: parent.height - 40
        radius: 22
        color: Theme.dusk
        outline: 4
        lip: 0
        shadow: 0

        Well {
            anchors { fill: parent; margins: 14; bottomMargin: 96 }
            color: Theme.cream
            radius: 18

            Picture { id: coverImage; anchors { fill: parent; margins: 6 } source: "BaseWorldSprites/Rooms/Clubhouse" }
        }
        Picture { id: stateTint; anchors { fill: parent; margins: 14; bottomMargin: 96 } source: "Effects/bar"; mode: Picture.Stretch; tint: "#00000000" }
    }
    Picture { id: collectible; x: 20; y: 20; width: 58; height: 58; source: "Currencies/WoodenLog" }
    Picture { id: shop; x: 20; y: 20; width: 58; height: 58; source: "Currencies/Coins" }

    Item {
        id: lockedContainer

        objectName: "locked"
        x: 24; y: parent.height - 124; width: parent.width - 48; height: 84

        Icon { x: 0; y: 10; width: 64; name: "lock" }
        BodyText { x: 70; y: 2; width: parent.width - 70; height: 36; size: 26; color: Theme.white; textKey: "catalog_item_level"; align: Qt.AlignLeft | Qt.AlignVCenter }
        Heading { id: levelUnlockText; objectName: "unlockLevel"; x: 70; y: 34; width: parent.width - 70; height: 48; size: 40; align: Qt.AlignLeft | Qt.AlignVCenter }
    }
    Item {
        id: progressContainer

        objectName: "progress"
        x: 24; y: parent.height - 110; width: parent.width - 48; height: 56

        Well {
            anchors.fill: parent
            color: Theme.night
            radius: height / 2

            Picture { id: progressFill; anchors { fill: parent; margins: 6 } source: "Effects/bar"; mode: Picture.Stretch; tint: Theme.go; fill: Picture.Horizontal }
            Heading { id: progressText; objectName: "progressText"; anchors.fill: parent; size: 30 }
        }
    }
    Item {
        id: completedContainer

        objectName: "completed"
        x: 24; y: parent.height - 118; width: parent.width - 48; height: 72

        Icon { x: 0; y: 4; width: 64; name: "check" }
        Heading { x: 70; width: parent.width - 70; height: 72; size: 32; textKey: "catalog_collection_complete"; align: Qt.AlignLeft | Qt.AlignVCenter }
    }
}
