import Plumtide.Engine
import Plumtide.Kit

// A red bubble under a field, which says what is wrong with it until the next touch.
Item {
    id: bubble

    visible: false
    width: Math.min(label.implicitWidth + 60, 700)
    height: 54
    z: 5

    View { type: "ErrorTooltip"; property Item text: label }

    Slab {
        anchors.fill: parent
        radius: 22
        lip: 5
        color: Theme.danger

        Heading { id: label; anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: 5 } size: 26 }
    }
    Rectangle {
        anchors { horizontalCenter: parent.left; horizontalCenterOffset: 60; verticalCenter: parent.top }
        width: 24
        height: 24
        rotation: 45
        color: Theme.danger
        border { color: Theme.ink; width: 4 }
        z: -1
    }
}
