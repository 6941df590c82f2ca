import Plumtide.Kit

// A winner of a bingo: the avatar in a ring, the rank on a ribbon below, and a gift for the ranks that win the prize.
Item {
    id: portrait

    property color ring: Theme.plum
    property real rankSize: 26
    property real elementWidthScale: 1.35

    width: 110
    height: 110

    View { type: "PlayerPortraitComponent"; property real elementWidthScale: portrait.elementWidthScale; property Item prizeIcon: prizeIcon; property Item ownMarker: ownMarker }

    // Upright, also in a turned strip.
    Item {
        anchors.fill: parent
        rotation: portrait.parent && portrait.parent.upright !== undefined ? portrait.parent.upright : 0

    Slab { id: ownMarker; objectName: "you"; anchors.fill: parent; anchors.margins: -8; radius: width / 2; color: Theme.daub; lip: 6; visible: false }
    Slab { anchors.fill: parent; radius: width / 2; color: portrait.ring; lip: 6 }
    Picture { id: profileImage; anchors.fill: parent; anchors.margins: 12; radius: width / 2; mode: Picture.Cover; source: "Avatars/default_user" }
    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -20 }
        width: Math.max(76, rankText.implicitWidth + 24); height: 42
        color: Theme.daub
        radius: 21
        lip: 4
        Heading { id: rankText; objectName: "rank"; anchors.centerIn: parent; width: parent.width - 8; height: 38; size: portrait.rankSize }
    }
    Picture { id: prizeIcon; objectName: "prize"; x: parent.width - 42; y: -10; width: 52; height: 52; source: "Icons/gift"; visible: false }
    }
}
