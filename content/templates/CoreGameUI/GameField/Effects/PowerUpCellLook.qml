import Plumtide.Kit

// What a power-up shows on the cell that it paid out on: rays behind its picture, which swells and fades.
Item {
    id: look

    property alias source: icon.source
    property color color: Theme.gold

    anchors.centerIn: parent
    width: 110
    height: 110
    visible: false

    Sorted { layer: "Screen"; order: 4 }

    Picture { id: rays; anchors.fill: parent; anchors.margins: -60; source: "Effects/rays"; tint: look.color; opacity: 0 }
    Particles {
        anchors.centerIn: parent
        source: "Effects/sparkle"; autoPlay: look.visible; burst: 18
        lifetime: Qt.point(0.5, 0.9); speed: Qt.point(2, 5); direction: Qt.point(0, 360); size: Qt.point(0.25, 0.5)
        drag: 3; fadeOut: 0.4
    }
    Picture { id: icon; anchors.fill: parent; opacity: 0 }

    StateAnimator {
        Clip {
            name: "Play"
            Track { target: rays; property: "opacity"; times: [0, 0.2, 1.2, 1.6]; values: [0, 0.9, 0.9, 0] }
            Track { target: rays; property: "rotation"; times: [0, 1.6]; values: [0, 90] }
            Track { target: icon; property: "scale"; times: [0, 0.25, 1.2, 1.6]; values: [0.3, 1.5, 1.3, 1.8]; ease: "OutBack" }
            Track { target: icon; property: "opacity"; times: [0, 0.1, 1.2, 1.6]; values: [0, 1, 1, 0] }
        }
    }
}
