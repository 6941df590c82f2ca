import Plumtide.Engine
import Plumtide.Kit

// A small count on the corner of something.
Slab {
    property alias text: count.text
    readonly property Item label: count

    width: Math.max(height, count.implicitWidth + 28)
    height: 52
    color: Theme.danger
    outline: 4
    lip: 5
    shadow: 0

    BodyText {
        id: count
        anchors { centerIn: parent; verticalCenterOffset: -3 }
        color: Theme.white
        size: 28
    }
}
