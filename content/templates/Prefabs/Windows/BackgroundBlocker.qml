import Plumtide.Kit

Item {
    anchors.fill: parent

    View { type: "Blocker" }

    Rectangle {
        id: image

        objectName: "dimmer"
        anchors.fill: parent
        color: Theme.ink
        opacity: 0
        visible: false

        TapBlocker {}
    }
}
