import Plumtide.Kit

// A piece of furniture as it stands on its spot. Its picture is also its tap shape.
Item {
    id: item

    property alias source: picture.source
    property real spriteWidth: 100
    property real spriteHeight: 100
    /// Where the middle of the picture is, seen from the spot.
    property point centre
    /// Where people may come to stand.
    property var visitorSpots: []

    x: centre.x - spriteWidth / 2
    y: centre.y - spriteHeight / 2
    width: spriteWidth
    height: spriteHeight

    Picture {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        View { type: "MaterialSwitcher"; property string materialToSwitchTo: "Materials/Silhouette" }
    }
    Collider { anchors.fill: parent }

    View {
        type: "ClubItemView"
        property var scaleTransforms: [item]
        property var spriteMaterialSwitchers: [picture]
        property var characterAnimationSpots: item.visitorSpots
    }
}
