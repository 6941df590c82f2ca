import Plumtide.Engine
import Plumtide.Kit

// A level on a star, in a ring that fills towards the next one.
Item {
    id: ring

    property alias color: levelFillImage.tint

    width: 120
    height: width

    View { type: "LevelImageComponent" }

    Slab { anchors.fill: parent; color: Theme.night; radius: width / 2; lip: 0; shadow: 6 }
    Icon { id: levelFillImage; anchors.centerIn: parent; width: ring.width * 0.9; name: "ring"; fill: Picture.Radial; tint: Theme.go }
    Item {
        id: levelUpScaleTransform

        anchors.fill: parent

        Icon { anchors { centerIn: parent; verticalCenterOffset: -3 } width: ring.width * 0.76; name: "star" }
        Heading { id: levelText; objectName: "number"; anchors.centerIn: parent; width: ring.width * 0.56; size: ring.width * 0.3 }
    }
}
