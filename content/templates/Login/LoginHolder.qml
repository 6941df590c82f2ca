import Plumtide.Kit

// The frame of the login scene: the way back from a form, and the line that says what went wrong.
Item {
    objectName: "loginHolder"
    anchors.fill: parent

    View { type: "LoginHolderView" }

    IconButton {
        id: buttonBack

        objectName: "back"
        anchors { left: parent.left; top: parent.top; margins: 34 }
        icon: "left"
        color: Theme.action
    }
    Slab {
        id: errorLine

        objectName: "error"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        width: Math.min(textError.implicitWidth + 140, 1300)
        height: 76
        radius: 38
        lip: 8
        color: Theme.danger

        Icon { anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 } name: "warning"; width: 48 }
        Heading {
            id: textError

            objectName: "text"
            anchors { fill: parent; leftMargin: 84; rightMargin: 30; bottomMargin: 8 }
            size: 34
            rich: true
        }

        SequentialAnimation on scale {
            running: errorLine.visible
            NumberAnimation { from: 0.6; to: 1.06; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { to: 1; duration: 120 }
        }
    }
}
