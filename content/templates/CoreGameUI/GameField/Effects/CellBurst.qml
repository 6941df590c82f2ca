import Plumtide.Kit

// A burst of particles from the middle of a cell, above all cards.
Item {
    id: effect

    property alias source: particles.source
    property alias count: particles.burst
    property alias speed: particles.speed
    property alias size: particles.size
    // The length of the line from which they start.
    property alias spread: particles.width

    objectName: "effect"
    anchors.centerIn: parent

    View { type: "CellEffect"; property real duration: 1.2 }
    Sorted { layer: "Screen"; order: 2 }

    Particles {
        id: particles
        anchors.centerIn: parent
        source: "Effects/sparkle"; autoPlay: true; burst: 10
        lifetime: Qt.point(0.4, 0.7); speed: Qt.point(2, 4); direction: Qt.point(0, 360); drag: 4
        size: Qt.point(0.2, 0.4); spin: Qt.point(-200, 200); fadeOut: 0.5
    }
}
