import Plumtide.Kit

Item {
    objectName: "movingDauber"
    width: 110
    height: 110

    View { type: "MovingDauberComponent" }
    Sorted { layer: "Screen"; order: 3 }

    Particles {
        anchors.centerIn: parent
        source: "Effects/sparkle"; autoPlay: true; rate: 30
        lifetime: Qt.point(0.25, 0.4); speed: Qt.point(0.5, 1.5); direction: Qt.point(0, 360); size: Qt.point(0.2, 0.4)
    }
    Picture { anchors.fill: parent; source: "Cards/dauber" }
}
