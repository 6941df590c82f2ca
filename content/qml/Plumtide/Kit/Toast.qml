import Plumtide.Engine
import Plumtide.Kit

// The root of a toast, at the right edge below the top bar. Its view wires `toastButton` to `button`.
Slab {
    readonly property Item button: cover
    property point anchorMin: Qt.point(1, 1)

    anchors { right: parent.right; top: parent.top; rightMargin: 14; topMargin: 150 }
    width: 466
    height: 150
    color: Theme.cream
    radius: 34
    lip: 10

    Sorted { layer: "Notification" }
    Button { id: cover; anchors.fill: parent; yieldsToDrag: true }
}
