import QtQuick
import Plumtide.Native

// An area that can be tapped. It has no look of its own.
Item {
    id: button

    property bool interactable: true
    // For a button in the world: once the finger has moved, it is panning the camera and not clicking.
    property bool yieldsToDrag: false
    readonly property bool down: area.began && area.containsPress && interactable

    signal pressed
    signal released
    signal clicked

    View { type: "Platform::Button"; widget: true }

    MouseArea {
        id: area

        property bool began: false
        property point beganAt

        function end() {
            if (!began)
                return
            began = false
            button.released()
        }

        anchors.fill: parent
        onPressed: mouse => {
            beganAt = mapToItem(null, mouse.x, mouse.y)
            began = button.interactable
            if (began)
                button.pressed()
        }
        onPositionChanged: mouse => {
            const now = mapToItem(null, mouse.x, mouse.y)
            if (button.yieldsToDrag && Math.hypot(now.x - beganAt.x, now.y - beganAt.y) > drag.threshold)
                end()
        }
        onReleased: {
            const counts = began && containsMouse && button.interactable
            end()
            if (counts)
                button.clicked()
        }
        onCanceled: end()
    }
}
