import Plumtide.Kit

// A power-up on its way from the meter to its cell, with a trail of its rarity's colour.
Item {
    property color color: Theme.go

    objectName: "movingPowerUp"
    width: 120
    height: 120

    View { type: "MovingPowerUpComponent" }
    Sorted { layer: "Screen"; order: 3 }

    Picture { anchors.fill: parent; anchors.margins: -30; source: "Effects/halo"; tint: parent.color; opacity: 0.9 }
    Particles {
        anchors.centerIn: parent
        source: "Effects/sparkle"; autoPlay: true; rate: 30
        lifetime: Qt.point(0.3, 0.5); speed: Qt.point(0.5, 1.5); direction: Qt.point(0, 360); size: Qt.point(0.2, 0.4)
    }
    Picture { id: picture; anchors.fill: parent }
}
