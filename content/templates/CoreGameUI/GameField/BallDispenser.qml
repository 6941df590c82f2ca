import Plumtide.Kit

// The rail of the called balls, with the chute at its right end. The row's line is the frame's lower edge.
Item {
    id: dispenser

    property point pivot: Qt.point(0, 0.5)

    objectName: "dispenser"
    width: 400
    height: 200

    View {
        type: "BallDispenserComponentView"
        property Item resizedRectTransform: frame
        property Item curveComponent: chute
        property real ballSize: 110
        property real xSizeExtendAmount: 76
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

        // Both run on under the chute, which hides their round right ends, so that rail and chute join without a notch.
        Slab {
            anchors { left: parent.left; leftMargin: -74; right: parent.right; rightMargin: -75; verticalCenter: parent.bottom }
            height: 150
            color: Theme.plum
            radius: 75
            lip: 8
            light: 0.1
        }
        Well {
            anchors { left: parent.left; leftMargin: -60; right: parent.right; rightMargin: -62; verticalCenter: parent.bottom }
            height: 124
            color: Theme.ink
            radius: 62
            outline: 3
        }
    }

    Item {
        id: chute

        // From the centre to the middle of the channel: half the frame's height, so the channel ends on the row.
        readonly property real radius: 100

        x: frame ? frame.width - width / 2 : 0
        y: 100 - height / 2
        width: 2 * (radius + 75)
        height: width

        View { type: "BallDispenserCurveComponent"; property real radius: chute.radius; property int sampleCount: 8 }

        // A quarter of a ring, from its right end down to its bottom, as thick as the rail.
        Item {
            x: chute.width / 2
            y: chute.height / 2
            width: chute.width / 2
            height: chute.height / 2
            clip: true

            Rectangle { x: -chute.width / 2; y: x; width: chute.width; height: width; radius: width / 2; color: "transparent"; border.color: Theme.ink; border.width: 150 }
            Rectangle { x: -chute.width / 2 + 5; y: x; width: chute.width - 10; height: width; radius: width / 2; color: "transparent"; border.color: Theme.plum; border.width: 140 }
            Rectangle { x: -chute.width / 2 + 13; y: x; width: chute.width - 26; height: width; radius: width / 2; color: "transparent"; border.color: Theme.ink; border.width: 124 }
        }
    }

    Item { id: ballParent; x: 0; y: 100; width: 0; height: 0 }
}
