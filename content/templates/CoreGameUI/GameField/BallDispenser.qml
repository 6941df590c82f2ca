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

        // The rail's right end is the foot of the chute: a tube as wide as the rail that rises from it past the top
        // of the screen. Rail and tube share one rounded end, and the channels are drawn over both, so they join
        // without a seam at any width of the screen.
        Slab {
            anchors { left: parent.left; leftMargin: -74; right: parent.right; rightMargin: -(chute.radius + 75); verticalCenter: parent.bottom }
            height: 150
            color: Theme.plum
            radius: 75
            lip: 8
            light: 0.1
        }
        // The tube stops at the rail's middle line, where the rail's rounded end is as wide as it, so its sides run
        // straight into the rail's outline.
        Item {
            x: parent.width + chute.radius - 75
            y: parent.height - height
            width: 150
            height: 500
            clip: true

            Slab { width: parent.width; height: parent.height + 75; color: Theme.plum; radius: 75; lip: 8; light: 0.1 }
        }
        Well {
            anchors { left: parent.left; leftMargin: -60; right: parent.right; rightMargin: -(chute.radius + 62); verticalCenter: parent.bottom }
            height: 124
            color: Theme.ink
            radius: 62
            outline: 3
        }
        Well {
            x: parent.width + chute.radius - 62
            y: parent.height + 62 - height
            width: 124
            height: 574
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
    }

    Item { id: ballParent; x: 0; y: 100; width: 0; height: 0 }
}
