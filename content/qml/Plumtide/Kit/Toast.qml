import Plumtide.Engine
import Plumtide.Kit

// The root of a toast, at the right edge below the top bar. Its view wires `toastButton` to `button`.
// News that can wait draws under the pop-ups, so that it never hides their buttons.
Slab {
    readonly property Item button: cover
    property point anchorMin: Qt.point(1, 1)
    property string sortingLayer: "Notification"
    property int sortingOrder: 0

    anchors { right: parent.right; top: parent.top; rightMargin: 14; topMargin: 150 }
    width: 466
    height: 150
    color: Theme.cream
    radius: 34
    lip: 10

    Sorted { layer: sortingLayer; order: sortingOrder }
    Button { id: cover; anchors.fill: parent; yieldsToDrag: true }
}
