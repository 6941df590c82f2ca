import Plumtide.Kit

ScreenCanvas {
    View { type: "ConsentSheetView"; property Item heading: frame.heading }

    TapBlocker {
        objectName: "consent"

        Sorted { layer: "Foreground" }
        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.6 }

        PopUpFrame {
            id: frame

            anchors.centerIn: parent
            width: 1000
            closable: false

            Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } name: "lock"; width: 120 }
            BodyText {
                id: message

                anchors { fill: parent; margins: 50; topMargin: 150; bottomMargin: 160 }
                size: 40
                wrap: true
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
                spacing: 40

                SlabButton { id: allow; objectName: "allow"; textKey: "consent_allow"; color: Theme.go }
                SlabButton { id: cancel; objectName: "cancel"; textKey: "consent_cancel"; color: Theme.action }
            }
        }
    }
}
