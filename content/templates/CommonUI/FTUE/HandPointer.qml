import Plumtide.Kit

// The tutorial's hand. Its pivot is the tip of the finger, which rests on the target; the hand taps towards it.
Item {
    property point pivot: Qt.point(0.45, 1)

    objectName: "handPointer"
    width: 128
    height: 176

    View { type: "HandPointerComponent" }

    Item {
        id: tapping
        width: parent.width
        height: parent.height

        Picture {
            anchors.fill: parent
            source: "FTUE/hand"
        }
    }

    Tween { target: tapping; property: "y"; from: 18; to: 0; duration: 0.45; ease: "InOutQuad"; loops: -1; yoyo: true; autoPlay: true }
}
