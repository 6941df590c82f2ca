import Plumtide.Engine
import Plumtide.Kit

// Dims its parent, which should cover the canvas, and keeps taps from it while something is awaited.
Item {
    id: canvas

    objectName: "loader"
    anchors.fill: parent
    visible: false

    View { type: "Loader" }

    TapBlocker {
        id: canvasGroup

        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.5 }
        Spinner { anchors.centerIn: parent; width: 160 }
        Tween { id: fadeAnimation; property: "opacity"; from: 0; to: 1; duration: 0.2 }
    }
}
