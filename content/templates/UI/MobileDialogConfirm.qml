import Plumtide.Kit

ScreenCanvas {
    View { type: "MobileDialogConfirm"; property Item title: frame.heading }

    Item {
        anchors.fill: parent

        Sorted { layer: "System" }
        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.5 }
        TapBlocker {}

        PopUpFrame {
            id: frame

            anchors.centerIn: parent
            width: 1000
            height: 560
            closable: false

            BodyText { id: message; anchors { fill: parent; margins: 50; bottomMargin: 170 } size: 42; wrap: true }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                spacing: 30

                SlabButton { id: yes; objectName: "yes"; width: 380; color: Theme.go }
                SlabButton { id: no; objectName: "no"; width: 380 }
            }
        }
    }
}
