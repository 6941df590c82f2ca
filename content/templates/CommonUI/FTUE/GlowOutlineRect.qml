import Plumtide.Kit

Item {
    property point anchorMin: Qt.point(0, 0)
    property point anchorMax: Qt.point(1, 1)

    objectName: "glow"
    anchors.fill: parent

    View { type: "HighlightGlowComponent" }

    Picture {
        id: image
        anchors { fill: parent; margins: -12 }
        source: "Effects/glow"
        mode: Picture.Sliced
        border: 40
    }
}
