import Plumtide.Kit

// The cheer over a card that has won. On one that has turned over it makes room for the star.
Item {
    id: overlay

    readonly property int count: animator.parameters.bingoCount

    objectName: "win"

    Particles {
        source: "Icons/star"; autoPlay: true; burst: 22
        lifetime: Qt.point(0.8, 1.3); speed: Qt.point(3, 8); size: Qt.point(0.25, 0.55); spin: Qt.point(-240, 240)
        direction: Qt.point(0, 360); drag: 2.5; fadeOut: 0.4
    }
    Slab {
        id: banner
        x: -width / 2; y: animator.parameters.isFlipped ? 20 : -height / 2
        width: 520; height: 160
        rotation: -6
        color: Theme.daub
        radius: 60
        gloss: true

        Heading {
            anchors { fill: parent; margins: 24; topMargin: 6 }
            size: 96
            textKey: ["lbl_bingo_single", "lbl_bingo_double", "lbl_bingo_multi"][Math.min(Math.max(overlay.count, 1), 3) - 1]
        }
    }
    StateAnimator {
        id: animator
        parameters: ({ isFlipped: false, bingoCount: 1 })

        Clip {
            name: "Appear"
            Track { target: banner; property: "scale"; times: [0, 0.15, 0.5]; values: [0, 0, 1]; ease: "OutBack" }
        }
    }
}
