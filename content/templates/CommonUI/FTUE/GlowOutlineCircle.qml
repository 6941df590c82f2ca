import Plumtide.Kit

// A ring that pulses around what it is put under, such as a ball.
Item {
    property point anchorMin: Qt.point(0, 0)
    property point anchorMax: Qt.point(1, 1)

    objectName: "glowCircle"
    anchors.fill: parent

    View { type: "HighlightGlowComponent" }

    Picture {
        id: image
        anchors { fill: parent; margins: -14 }
        source: "Effects/glowCircle"
    }
}
