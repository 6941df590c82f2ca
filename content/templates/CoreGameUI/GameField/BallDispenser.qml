import Plumtide.Kit

// The rail of the called balls, with the chute at its right end. The row's line is the frame's lower edge.
Item {
    id: dispenser

    property point pivot: Qt.point(0, 0.5)

    objectName: "dispenser"
    width: 400
    height: 120

    View {
        type: "BallDispenserComponentView"
        property Item resizedRectTransform: frame
        property Item curveComponent: chute
        property real ballSize: 110
        property real xSizeExtendAmount: 24
        property real horizontalSpeedMultiplier: 2.5
    }

    Item {
        id: frame

        // It grows to the right, to hold the row.
        property point pivot: Qt.point(0, 0.5)
        property point anchorMin: Qt.point(0, 0.5)
        property point anchorMax: Qt.point(0, 0.5)

        width: 400
        height: parent.height

        Slab {
            anchors { left: parent.left; leftMargin: -74; right: parent.right; verticalCenter: parent.bottom }
            height: 150
            color: Theme.night
            radius: 75
            lip: 8
            light: 0.1
        }
        Well {
            anchors { left: parent.left; leftMargin: -60; right: parent.right; rightMargin: -6; verticalCenter: parent.bottom }
            height: 124
            color: Theme.ink
            radius: 62
            outline: 3
        }
    }

    Item {
        id: chute

        x: frame ? frame.width - width / 2 : 0
        y: 60 - height / 2
        width: 2 * (60 + 75)
        height: width

        View { type: "BallDispenserCurveComponent"; property real radius: 60; property int sampleCount: 8 }

        // The quarter of a ring from its right end round to its bottom.
        Item {
            x: parent.width / 2
            y: parent.height / 2
            width: parent.width / 2
            height: parent.height / 2
            clip: true

            Rectangle { x: -parent.width; y: -parent.height; width: 2 * parent.width; height: width; radius: width / 2; color: "transparent"; border.color: Theme.ink; border.width: 150 }
            Rectangle { x: -parent.width + 5; y: -parent.height + 5; width: 2 * parent.width - 10; height: width; radius: width / 2; color: "transparent"; border.color: Theme.night; border.width: 140 }
            Rectangle { x: -parent.width + 18; y: -parent.height + 18; width: 2 * parent.width - 36; height: width; radius: width / 2; color: "transparent"; border.color: Theme.ink; border.width: 114 }
        }
    }

    Item { id: ballParent; x: 0; y: 60; width: 0; height: 0 }
}
